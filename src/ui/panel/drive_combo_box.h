// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace sorvane {

// The drive list: the mounted volumes' roots, with the one that holds the open folder shown.
class DriveComboBox final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void Show(const std::vector<std::u16string>& drives, int shown);
};

}  // namespace sorvane
