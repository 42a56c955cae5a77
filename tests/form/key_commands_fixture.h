// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "form/form_fixture.h"

namespace sorvane::test_support {

// A form standing in the keys folder, with the key boxes to fill and the buttons to press.
class KeyCommandsTest : public FormTest {
protected:
    void SetKeys(const std::u16string& key, const std::u16string& confirmation) {
        face()[Control::Edit1].text = key;
        face()[Control::Edit2].text = confirmation;
    }
    void Press(void (TForm1::*handler)()) {
        form().Run([&] { (form().*handler)(); });
    }
    std::u16string& Text(Control control) { return face()[control].text; }
    std::string KeyFile(const std::string& name = "a.key") const { return ReadBytes(Keys() / name); }
};

}  // namespace sorvane::test_support
