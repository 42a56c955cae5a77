// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wayland-client.h>

#include <memory>
#include <string>

struct xdg_wm_base;
struct zwlr_data_control_manager_v1;

namespace sorvane {

// The compositor's globals that owning the clipboard may need; null where it offers none.
struct WaylandGlobals {
    wl_seat* seat = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_data_device_manager* data_device_manager = nullptr;
    xdg_wm_base* wm_base = nullptr;
    zwlr_data_control_manager_v1* data_control = nullptr;
};

// One way of holding the key as the clipboard's selection.
class SelectionOwner {
public:
    virtual ~SelectionOwner() = default;
    // Makes the key the selection; true once another client could paste it (it was pasted back).
    virtual bool Take() = 0;
    // Another client has taken the clipboard since.
    virtual bool Lost() const = 0;
    // Empties the clipboard, which still holds the key.
    virtual void Clear() = 0;
};

// Through the data-control protocol of wlroots compositors and KWin, without a window.
std::unique_ptr<SelectionOwner> NewDataControlOwner(wl_display* display, const WaylandGlobals& globals,
                                                    const std::string& key);

// Through the core protocol, which lets only the client with the keyboard focus set the selection:
// a small window is shown until the compositor gives it the focus, as command-line clipboard tools
// do where there is no data-control.
std::unique_ptr<SelectionOwner> NewFocusedSurfaceOwner(wl_display* display, const WaylandGlobals& globals,
                                                       const std::string& key);

}  // namespace sorvane
