// SPDX-License-Identifier: GPL-3.0-or-later
// The password generator's button: a password from the chosen classes into both key boxes.
#include "form/form.h"
#include "generator/password_generator.h"

namespace sorvane {

void TForm1::Button4Click() {
    // The selected list items' texts, not what the edit fields show; empty when none is selected.
    const auto selected_item = [this](Control box) {
        const int index = face_.ItemIndex(box);
        return index < 0 ? std::u16string() : face_.ItemText(box, index);
    };
    const std::string pool = BuildPool(
        {selected_item(Control::ComboBox1), selected_item(Control::ComboBox2), selected_item(Control::ComboBox3)});
    if (pool.empty()) {
        face_.Information(kNoCharactersMessage);
        return;
    }
    SetKeyBoxes(GeneratePassword(pool, face_.Number(Control::SpinEdit1)));
}

}  // namespace sorvane
