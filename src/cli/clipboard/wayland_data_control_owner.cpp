// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clipboard/wayland_key_source.h"
#include "cli/clipboard/wayland_selection_owner.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace sorvane {
namespace {

// Holds the key without a window. One device and one source, offering every type in kOfferedTypes,
// last the whole lifetime; the device's selection events tell whether the compositor took the
// source.
class DataControlOwner final : public SelectionOwner {
public:
    // key_ is held by reference, so the string passed in must outlive the owner.
    DataControlOwner(wl_display* display, const WaylandGlobals& globals, const std::string& key)
        : display_(display), key_(key) {
        device_ = zwlr_data_control_manager_v1_get_data_device(globals.data_control, globals.seat);
        zwlr_data_control_device_v1_add_listener(device_, &kDeviceListener, this);
        source_ = zwlr_data_control_manager_v1_create_data_source(globals.data_control);
        zwlr_data_control_source_v1_add_listener(source_, &kSourceListener, this);
        for (const std::string_view type : kOfferedTypes)
            zwlr_data_control_source_v1_offer(source_, std::string(type).c_str());
    }
    // The current offer and the source are destroyed before the device they came through.
    ~DataControlOwner() override {
        if (selection_ != nullptr) zwlr_data_control_offer_v1_destroy(selection_);
        zwlr_data_control_source_v1_destroy(source_);
        zwlr_data_control_device_v1_destroy(device_);
    }
    DataControlOwner(const DataControlOwner&) = delete;
    DataControlOwner& operator=(const DataControlOwner&) = delete;

    bool Take() override {
        wl_display_roundtrip(display_);  // the selection as it was, announced to every new device
        // After the roundtrip, the old selection's event has been handled, so the next selection
        // event is the answer to our request.
        ours_announced_ = false;
        zwlr_data_control_device_v1_set_selection(device_, source_);
        // Waits up to 5000 ms for a selection event, or for a cancel or finished event. A time-out
        // or a loss before the announcement both fail.
        if (!DispatchUntil(
                display_, [this] { return ours_announced_ || lost_; }, 5000) ||
            lost_)
            return false;
        // A null offer means the compositor announced an empty selection instead of ours.
        if (selection_ == nullptr) return false;
        // The pasted-back bytes count only if our own OnSend produced them; equal text from
        // another client's source would not set this flag.
        pasted_by_us_ = false;
        return PastesBack(display_, key_,
                          [this](int fd) {
                              zwlr_data_control_offer_v1_receive(selection_, "text/plain;charset=utf-8", fd);
                          }) &&
               pasted_by_us_;
    }

    bool Lost() const override { return lost_; }

    // The roundtrip makes sure the request has reached the compositor before the process goes on
    // to exit.
    void Clear() override {
        zwlr_data_control_device_v1_set_selection(device_, nullptr);
        wl_display_roundtrip(display_);
    }

private:
    // Each new offer needs a listener before its events arrive; the types it lists are not needed,
    // so OnOffer ignores them.
    static void OnDataOffer(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        zwlr_data_control_offer_v1_add_listener(offer, &kOfferListener, nullptr);
    }
    // Any selection event sets the flag, including an empty one, where offer is null. Take then
    // checks for null, and PastesBack checks whose selection it was. The previous offer is
    // destroyed when it is replaced.
    static void OnSelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        auto* self = static_cast<DataControlOwner*>(data);
        if (self->selection_ != nullptr) zwlr_data_control_offer_v1_destroy(self->selection_);
        self->selection_ = offer;
        self->ours_announced_ = true;
    }
    // The device is no longer usable, which is treated like losing the clipboard.
    static void OnFinished(void* data, zwlr_data_control_device_v1*) {
        static_cast<DataControlOwner*>(data)->lost_ = true;
    }
    static void OnOffer(void*, zwlr_data_control_offer_v1*, const char*) {}
    // The flag is set before SendKey, which writes the key, or "secret" for the hint type, and
    // closes fd.
    static void OnSend(void* data, zwlr_data_control_source_v1*, const char* mime_type, int32_t fd) {
        auto* self = static_cast<DataControlOwner*>(data);
        self->pasted_by_us_ = true;
        SendKey(self->key_, mime_type, fd);
    }
    // Another client has set its own selection, so our source will serve no more pastes.
    static void OnCancelled(void* data, zwlr_data_control_source_v1*) {
        static_cast<DataControlOwner*>(data)->lost_ = true;
    }

    static constexpr zwlr_data_control_device_v1_listener kDeviceListener{OnDataOffer, OnSelection, OnFinished};
    static constexpr zwlr_data_control_offer_v1_listener kOfferListener{OnOffer};
    static constexpr zwlr_data_control_source_v1_listener kSourceListener{OnSend, OnCancelled};

    wl_display* display_;
    const std::string& key_;
    zwlr_data_control_device_v1* device_ = nullptr;
    zwlr_data_control_source_v1* source_ = nullptr;
    // The offer for the current selection, owned here and destroyed when it is replaced.
    zwlr_data_control_offer_v1* selection_ = nullptr;
    bool ours_announced_ = false;
    bool pasted_by_us_ = false;
    bool lost_ = false;
};

}  // namespace

std::unique_ptr<SelectionOwner> NewDataControlOwner(wl_display* display, const WaylandGlobals& globals,
                                                    const std::string& key) {
    return std::make_unique<DataControlOwner>(display, globals, key);
}

}  // namespace sorvane
