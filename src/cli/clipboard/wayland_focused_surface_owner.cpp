// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "cli/clipboard/wayland_key_source.h"
#include "cli/clipboard/wayland_selection_owner.h"
#include "xdg-shell-client-protocol.h"

namespace sorvane {
namespace {

// Time Own waits, after the window is configured, for the keyboard to enter it before giving up.
constexpr int kFocusWaitMilliseconds = 3000;

// A 1x1 transparent buffer: a surface is shown, and can get the focus, only with one.
wl_buffer* TransparentPixel(wl_shm* shm) {
    // The 4-byte memfd holds exactly one ARGB8888 pixel: width 1, height 1, stride 4. ftruncate
    // zero-fills it, so alpha is 0 and the pixel is transparent.
    const int fd = ::memfd_create("sorvane-clipboard", MFD_CLOEXEC);
    // On any failure the result is null, and ShowWindow then fails without creating a surface.
    if (fd < 0) return nullptr;
    wl_buffer* buffer = nullptr;
    if (::ftruncate(fd, 4) == 0) {
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, 4);
        buffer = wl_shm_pool_create_buffer(pool, 0, 1, 1, 4, WL_SHM_FORMAT_ARGB8888);
        // Destroying the pool right away is allowed, because a buffer keeps the pool's memory
        // alive; the fd was already sent with the pool request, so it is closed below.
        wl_shm_pool_destroy(pool);
    }
    ::close(fd);
    return buffer;
}

// Sets the selection through the core data device, which accepts it only with the serial of a
// keyboard enter on one of our surfaces. Own therefore shows a transparent window, waits for the
// focus, sets a fresh source, and hides the window again. The source outlives the window and keeps
// serving pastes.
class FocusedSurfaceOwner final : public SelectionOwner {
public:
    // Answering pings keeps the compositor from treating the client as unresponsive. The seat
    // listener gets the keyboard whose enter event carries the needed serial. globals_ is a copy,
    // so the caller's struct need not outlive this owner.
    FocusedSurfaceOwner(wl_display* display, const WaylandGlobals& globals, const std::string& key)
        : display_(display), globals_(globals), key_(key) {
        xdg_wm_base_add_listener(globals.wm_base, &kWmBaseListener, nullptr);
        wl_seat_add_listener(globals.seat, &kSeatListener, this);
        device_ = wl_data_device_manager_get_data_device(globals.data_device_manager, globals.seat);
        wl_data_device_add_listener(device_, &kDeviceListener, this);
    }
    // The window is torn down first; the keyboard, offer and source go before the data device.
    ~FocusedSurfaceOwner() override {
        HideWindow();
        if (keyboard_ != nullptr) wl_keyboard_destroy(keyboard_);
        if (selection_ != nullptr) wl_data_offer_destroy(selection_);
        if (source_ != nullptr) wl_data_source_destroy(source_);
        wl_data_device_destroy(device_);
    }
    FocusedSurfaceOwner(const FocusedSurfaceOwner&) = delete;
    FocusedSurfaceOwner& operator=(const FocusedSurfaceOwner&) = delete;

    // Own may also fail without a window, when the transparent buffer cannot be made.
    bool Take() override { return Own(key_); }

    bool Lost() const override { return lost_; }

    // Weston keeps a copy of the selection and puts it back when the selection is emptied or its
    // source goes: only an empty text in the key's place clears it.
    void Clear() override {
        // Static, so content_ still points at a live string when the compositor asks the empty
        // source for its text after Clear returns.
        static const std::string kNothing;
        Own(kNothing);
    }

private:
    // Shows the window until it has the focus, makes content the selection from a new source, and
    // pastes it back; the window goes again, the selection stays with the source.
    bool Own(const std::string& content) {
        // Set before the source exists, so each OnSend, now or later, sends this content.
        content_ = &content;
        if (!ShowWindow()) return false;
        // Wait time for the focus, e.g. up to 3000 ms after the window's configure.
        const bool focused = DispatchUntil(
            display_, [this] { return focus_serial_.has_value(); }, kFocusWaitMilliseconds);
        bool pasted = false;
        if (focused) {
            // The old source is destroyed only after the new one has been set. The compositor thus
            // sees one selection replace the other instead of an empty selection in between.
            wl_data_source* replaced = source_;
            source_ = wl_data_device_manager_create_data_source(globals_.data_device_manager);
            wl_data_source_add_listener(source_, &kSourceListener, this);
            for (const std::string_view type : kOfferedTypes) wl_data_source_offer(source_, std::string(type).c_str());
            // Both flags are reset, so an announcement or cancel from an earlier round cannot
            // count for this one.
            ours_announced_ = false;
            lost_ = false;
            // The serial from OnEnter is what lets the core protocol accept the selection from
            // this client.
            wl_data_device_set_selection(device_, source_, *focus_serial_);
            if (replaced != nullptr) wl_data_source_destroy(replaced);
            const bool announced = DispatchUntil(
                display_, [this] { return ours_announced_ || lost_; }, 5000);
            pasted_by_us_ = false;
            // Success needs all of these: the announcement arrived in time, the source was not
            // cancelled, the selection is not empty, and the text read back equals content and
            // came from our own OnSend.
            pasted =
                announced && !lost_ && selection_ != nullptr &&
                PastesBack(display_, content,
                           [this](int fd) { wl_data_offer_receive(selection_, "text/plain;charset=utf-8", fd); }) &&
                pasted_by_us_;
        }
        // The window goes whatever the outcome. The roundtrip lets a cancel caused by hiding it
        // arrive before lost_ is read.
        HideWindow();
        wl_display_roundtrip(display_);
        return pasted && !lost_;
    }

    // The first commit carries no buffer: the buffer is attached only in the first configure
    // handler. Waits up to 5000 ms for that configure.
    bool ShowWindow() {
        buffer_ = TransparentPixel(globals_.shm);
        if (buffer_ == nullptr) return false;
        surface_ = wl_compositor_create_surface(globals_.compositor);
        xdg_surface_ = xdg_wm_base_get_xdg_surface(globals_.wm_base, surface_);
        xdg_surface_add_listener(xdg_surface_, &kXdgSurfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdg_surface_);
        xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
        xdg_toplevel_set_title(toplevel_, "Sorvane");
        xdg_toplevel_set_app_id(toplevel_, "io.github.sorvane.Sorvane");
        wl_surface_commit(surface_);
        return DispatchUntil(
            display_, [this] { return configured_; }, 5000);
    }

    // Role objects go before the surface they belong to, and the buffer last. The fields are
    // reset, so a second call, such as the destructor's after Own, does nothing. The next Own
    // waits for a fresh configure and a fresh enter.
    void HideWindow() {
        if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
        if (xdg_surface_ != nullptr) xdg_surface_destroy(xdg_surface_);
        if (surface_ != nullptr) wl_surface_destroy(surface_);
        if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
        toplevel_ = nullptr;
        xdg_surface_ = nullptr;
        surface_ = nullptr;
        buffer_ = nullptr;
        focus_serial_.reset();
        configured_ = false;
    }

    static void OnPing(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
    // Every configure is acknowledged, but the buffer is attached and committed only on the first
    // one, which is when the window appears.
    static void OnXdgSurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        xdg_surface_ack_configure(surface, serial);
        if (!self->configured_) {
            wl_surface_attach(self->surface_, self->buffer_, 0, 0);
            wl_surface_commit(self->surface_);
        }
        self->configured_ = true;
    }
    static void OnToplevelConfigure(void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {}
    static void OnToplevelClose(void*, xdg_toplevel*) {}
    static void OnToplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
    static void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
    // The keyboard is requested only once, even if the seat announces its capabilities again.
    static void OnCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0 || self->keyboard_ != nullptr) return;
        self->keyboard_ = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self->keyboard_, &kKeyboardListener, self);
    }
    static void OnSeatName(void*, wl_seat*, const char*) {}
    // The keymap is not needed; its fd is closed so that it does not stay open.
    static void OnKeymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { ::close(fd); }
    static void OnEnter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        // Only an enter on our own window gives a serial that counts; enters on earlier, destroyed
        // windows are ignored.
        if (surface == self->surface_) self->focus_serial_ = serial;
    }
    static void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
    static void OnDataOffer(void*, wl_data_device*, wl_data_offer*) {}
    static void OnDeviceEnter(void*, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer*) {}
    static void OnDeviceLeave(void*, wl_data_device*) {}
    static void OnMotion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void OnDrop(void*, wl_data_device*) {}
    // As in the data-control owner: a null offer means an empty selection, and the previous offer
    // is released when a new one arrives.
    static void OnSelection(void* data, wl_data_device*, wl_data_offer* offer) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        if (self->selection_ != nullptr) wl_data_offer_destroy(self->selection_);
        self->selection_ = offer;
        self->ours_announced_ = true;
    }
    static void OnTarget(void*, wl_data_source*, const char*) {}
    static void OnSend(void* data, wl_data_source*, const char* mime_type, int32_t fd) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        self->pasted_by_us_ = true;
        // Reads content_ at the time of the paste, so a source set by Clear sends the empty text,
        // not the key.
        SendKey(*self->content_, mime_type, fd);
    }
    static void OnCancelled(void* data, wl_data_source* source) {
        auto* self = static_cast<FocusedSurfaceOwner*>(data);
        // A source replaced in Own can still be cancelled afterwards; only a cancel of the current
        // source means the clipboard was lost.
        if (source == self->source_) self->lost_ = true;
    }
    static void OnDndDropPerformed(void*, wl_data_source*) {}
    static void OnDndFinished(void*, wl_data_source*) {}
    static void OnAction(void*, wl_data_source*, uint32_t) {}

    static constexpr xdg_wm_base_listener kWmBaseListener{OnPing};
    static constexpr xdg_surface_listener kXdgSurfaceListener{OnXdgSurfaceConfigure};
    static constexpr xdg_toplevel_listener kToplevelListener{OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
                                                             OnToplevelCapabilities};
    static constexpr wl_seat_listener kSeatListener{OnCapabilities, OnSeatName};
    static constexpr wl_keyboard_listener kKeyboardListener{OnKeymap, OnEnter,     OnLeave,
                                                            OnKey,    OnModifiers, OnRepeatInfo};
    static constexpr wl_data_device_listener kDeviceListener{OnDataOffer, OnDeviceEnter, OnDeviceLeave,
                                                             OnMotion,    OnDrop,        OnSelection};
    static constexpr wl_data_source_listener kSourceListener{OnTarget,           OnSend,        OnCancelled,
                                                             OnDndDropPerformed, OnDndFinished, OnAction};

    wl_display* display_;
    WaylandGlobals globals_;
    const std::string& key_;
    // Points at the key until Own points it elsewhere.
    const std::string* content_ = &key_;
    wl_data_device* device_ = nullptr;
    wl_data_source* source_ = nullptr;
    wl_data_offer* selection_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    wl_surface* surface_ = nullptr;
    xdg_surface* xdg_surface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    // Empty until the keyboard enters the current window; HideWindow empties it again.
    std::optional<uint32_t> focus_serial_;
    bool configured_ = false;
    bool ours_announced_ = false;
    bool pasted_by_us_ = false;
    bool lost_ = false;
};

}  // namespace

std::unique_ptr<SelectionOwner> NewFocusedSurfaceOwner(wl_display* display, const WaylandGlobals& globals,
                                                       const std::string& key) {
    return std::make_unique<FocusedSurfaceOwner>(display, globals, key);
}

}  // namespace sorvane
