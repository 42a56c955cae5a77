// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel/drive_combo_box.h"

#include <QSignalBlocker>

#include "ui/qt_text.h"

namespace sorvane {

void DriveComboBox::Show(const std::vector<std::u16string>& drives, int shown) {
    // While blocked, neither the refill nor setCurrentIndex emits a signal, so only the user's own
    // picks are reported. The items are rebuilt only when their count differs from drives.size().
    const QSignalBlocker quiet(this);
    if (static_cast<std::size_t>(count()) != drives.size()) {
        clear();
        for (const std::u16string& drive : drives) addItem(ToQString(drive));
    }
    setCurrentIndex(shown);
}

}  // namespace sorvane
