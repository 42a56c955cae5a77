// SPDX-License-Identifier: GPL-3.0-or-later
// sorvane-cli-wayland-clipboard: holds one key on the Wayland clipboard for sorvane-cli (see
// cli/clipboard_protocol.h), with libwayland-client alone. A client without the keyboard focus
// cannot set the selection through the core protocol: the data-control protocol does it where the
// compositor offers it, a window that gets the focus elsewhere.
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cli/clipboard/server_side.h"
#include "cli/clipboard/wayland_key_source.h"
#include "cli/clipboard/wayland_selection_owner.h"
#include "fileio/system_reason.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace sorvane {
namespace {

// Binds at the lower of the version the compositor offers and the one this code is written for: a
// compositor offering wl_seat at 9 gets it bound at 5, one offering 3 gets 3.
template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered, uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

// Runs once for each global the compositor announces, filling the WaylandGlobals that data points
// at. Only the first seat is bound, so one seat's keyboard and data device serve every later step.
// Any interface not listed here is left unbound.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto& globals = *static_cast<WaylandGlobals*>(data);
    const std::string_view named = interface;
    if (named == wl_seat_interface.name && globals.seat == nullptr)
        globals.seat = Bind<wl_seat>(registry, name, wl_seat_interface, version, 5);
    else if (named == wl_compositor_interface.name)
        globals.compositor = Bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
    else if (named == wl_shm_interface.name)
        globals.shm = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
    else if (named == wl_data_device_manager_interface.name)
        globals.data_device_manager =
            Bind<wl_data_device_manager>(registry, name, wl_data_device_manager_interface, version, 3);
    else if (named == xdg_wm_base_interface.name)
        globals.wm_base = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 1);
    else if (named == zwlr_data_control_manager_v1_interface.name)
        globals.data_control =
            Bind<zwlr_data_control_manager_v1>(registry, name, zwlr_data_control_manager_v1_interface, version, 1);
}

// Removal is ignored: each global is used only during this short-lived process, but the listener
// still needs a function in this slot.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// Quotes the display name for the connection error. An unset WAYLAND_DISPLAY is shown as
// "wayland-0", the socket wl_display_connect(nullptr) falls back to. For example,
// WAYLAND_DISPLAY=wayland-1 gives "wayland-1" with the quotes.
std::string DisplayName() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return std::string("\"") + (name != nullptr ? name : "wayland-0") + "\"";
}

}  // namespace
}  // namespace sorvane

int main(int argc, char* argv[]) {
    using namespace sorvane;
    const ServerStart start = StartClipboardServer("sorvane-cli-wayland-clipboard", argc, argv);
    const std::string& key = start.key;
    const std::optional<int>& clear_seconds = start.clear_seconds;
    // errno is read right after the failed connect, before anything else can change it.
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        FailClipboardServer("Не удалось подключиться к композитору Wayland " + DisplayName() + ": " +
                            SystemReason(errno));
    WaylandGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // One roundtrip is enough: the globals announced in answer to get_registry all arrive before
    // the roundtrip's callback, so globals is complete here.
    wl_display_roundtrip(display);
    // The window path needs all four of these globals: a data device, a surface, a buffer for it,
    // and a toplevel role.
    const bool windows = globals.data_device_manager != nullptr && globals.compositor != nullptr &&
                         globals.shm != nullptr && globals.wm_base != nullptr;
    // The seat is needed on either path, since both data devices are made per seat.
    if (globals.seat == nullptr || (globals.data_control == nullptr && !windows))
        FailClipboardServer("Композитор Wayland не даёт занять буфер обмена программе без окна: пароль не скопирован");
    // Data-control is preferred whenever it is offered, because it needs neither a window nor the
    // keyboard focus.
    const std::unique_ptr<SelectionOwner> owner = globals.data_control != nullptr
                                                      ? NewDataControlOwner(display, globals, key)
                                                      : NewFocusedSurfaceOwner(display, globals, key);
    if (!owner->Take())
        FailClipboardServer(globals.data_control != nullptr
                                ? "Композитор Wayland не отдал буфер обмена: пароль не скопирован"
                                : "Композитор Wayland не дал окну копирования фокус, а без него буфер обмена не "
                                  "занять: пароль не скопирован");
    // Readiness is reported only after Take has proven that the key can be pasted back.
    ReportReady();
    // With no clear time, -1 waits until the clipboard is lost. With 45 seconds, the limit is
    // 45000 ms and DispatchUntil returns false when it runs out.
    const bool lost = DispatchUntil(
        display, [&] { return owner->Lost(); }, clear_seconds ? *clear_seconds * 1000 : -1);
    // The clipboard is emptied only while it is still ours: once another client has taken it, its
    // selection is left alone.
    if (!lost) owner->Clear();
    return 0;
}
