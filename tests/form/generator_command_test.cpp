// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's button on the fake face.
#include <string>
#include <vector>

#include "form/form_fixture.h"

namespace sorvane::test_support {
namespace {

// Like the other handlers, the button's click runs inside the form's Run.
class GeneratorCommandTest : public FormTest {
protected:
    void Generate() {
        form().Run([&] { form().Button4Click(); });
    }
};

// With the start-up choices in the three class boxes, the generator gives seven ASCII letters or
// digits and copies the same text into Edit2. The second press checks that the length holds on a
// new draw.
TEST_F(GeneratorCommandTest, TheStartUpChoiceGivesSevenLettersAndDigits) {
    Start();
    Generate();
    const std::u16string password = face()[Control::Edit1].text;
    ASSERT_EQ(password.size(), 7u);
    EXPECT_EQ(face()[Control::Edit2].text, password);
    for (const char16_t c : password)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) << int(c);
    Generate();
    EXPECT_EQ(face()[Control::Edit1].text.size(), 7u);
}

TEST_F(GeneratorCommandTest, NothingChosenShowsTheMessageAndKeepsTheBoxes) {
    Start();
    face()[Control::Edit1].text = u"keep";
    // Index 0 in all three class boxes adds no class, so the first press is refused.
    for (const Control box : {Control::ComboBox1, Control::ComboBox2, Control::ComboBox3}) face().SetItemIndex(box, 0);
    Generate();
    // A box without a selected item adds nothing.
    face()[Control::ComboBox3].index = -1;
    // A typed text with index -1 counts as no choice. The second press is refused as well, which
    // makes two identical messages, and Edit1 keeps "keep".
    face()[Control::ComboBox3].text = u"цифры";
    Generate();
    EXPECT_EQ(face().informations, std::vector<std::u16string>(2, u"Выбранные параметры не позволяют создать пароль"));
    EXPECT_EQ(face()[Control::Edit1].text, u"keep");
}

TEST_F(GeneratorCommandTest, TheClassesAndTheLengthComeFromTheBoxes) {
    Start();
    face().SetItemIndex(Control::ComboBox1, 2);  // English capitals
    face().SetItemIndex(Control::ComboBox2, 3);  // Russian small letters
    face().SetItemIndex(Control::ComboBox3, 0);
    // A length of 300 is clamped to 255 and written back into SpinEdit1. That clamped value is
    // also the length of the password the generator makes.
    face()[Control::SpinEdit1].text = u"300";  // brought into range by the box
    Generate();
    EXPECT_EQ(face()[Control::SpinEdit1].text, u"255");
    const std::u16string password = face()[Control::Edit1].text;
    ASSERT_EQ(password.size(), 255u);
    for (const char16_t c : password)
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'а' && c <= u'я') || c == u'ё') << int(c);
    // The smallest length, 1, still gives a one-character password.
    face()[Control::SpinEdit1].text = u"1";
    Generate();
    EXPECT_EQ(face()[Control::Edit1].text.size(), 1u);
}

}  // namespace
}  // namespace sorvane::test_support
