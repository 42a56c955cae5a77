// SPDX-License-Identifier: GPL-3.0-or-later
// The view handlers on the fake face: the two layouts, the list-width trade and the masking.
#include <string>

#include "form/form_fixture.h"

namespace sorvane::test_support {
namespace {

// Fixture on FormTest whose two helpers drive the form through the fake face and read the result
// back from it.
class ViewHandlersTest : public FormTest {
protected:
    // Sets the combo box text on the face before firing ComboBox5Change, because the handler reads
    // the text already there, just as a user's pick would leave it.
    void Layout(const std::u16string& mode) {
        face()[Control::ComboBox5].text = mode;
        form().ComboBox5Change();
    }
    // Reads a control's bounds from the fake face, where the handlers place them.
    Bounds At(Control control) { return face()[control].bounds; }
};

TEST_F(ViewHandlersTest, EachModePlacesTheFolderPanelAndSizesTheWindow) {
    // The expected geometry for each mode. Collapsed: a 260-wide window with the folder and file
    // lists side by side at top 330, each 120 wide. Expanded: a 512-wide window with the folder
    // panel in a column starting at left 255.
    const struct {
        std::u16string mode;
        int width;
        Bounds drive, button3, label3, folders, files;
    } cases[] = {
        {u"Сжать окно",
         260,
         {1, 298, 120, 19},
         {119, 298, 130, 19},
         {2, 316, 0, 13},
         {2, 330, 120, 60},
         {128, 330, 120, 60}},
        {u"Развернуть окно",
         512,
         {255, 2, 120, 19},
         {374, 2, 130, 19},
         {255, 20, 0, 13},
         {255, 34, 247, 174},
         {255, 214, 247, 243}},
    };
    Start();
    for (const auto& c : cases) {
        // Each from the other layout.
        Layout(c.mode == u"Сжать окно" ? u"Развернуть окно" : u"Сжать окно");
        Layout(c.mode);
        EXPECT_EQ(face().window.width, c.width);
        EXPECT_EQ(face().window.height, 490);
        EXPECT_EQ(At(Control::DriveComboBox1), c.drive);
        EXPECT_EQ(At(Control::Button3), c.button3);
        // Only Label3's position is compared here. Its width and height are not checked.
        EXPECT_EQ(At(Control::Label3).left, c.label3.left);
        EXPECT_EQ(At(Control::Label3).top, c.label3.top);
        EXPECT_EQ(At(Control::DirectoryListBox1), c.folders);
        EXPECT_EQ(At(Control::FileListBox1), c.files);
    }
}

TEST_F(ViewHandlersTest, OtherTextsChangeNothing) {
    Start();
    const Bounds window = face().window;
    // Each text misses a mode only by case, by a trailing blank, or entirely. The expected file
    // list bounds are the expanded ones, which is where Start leaves the form.
    for (const std::u16string text : {u"сжать окно", u"Сжать окно ", u"x", u""}) {
        Layout(text);
        EXPECT_EQ(face().window, window);
        EXPECT_EQ(At(Control::FileListBox1), (Bounds{255, 214, 247, 243}));
    }
}

// In the collapsed layout, clicks go 220/20, then 20/230 (the file list moves to left 20), then
// 220 again. In the expanded layout a click changes nothing.
TEST_F(ViewHandlersTest, Button11TradesWidthInTheCollapsedLayoutOnly) {
    Start();
    Layout(u"Сжать окно");
    form().Button11Click();
    EXPECT_EQ(At(Control::DirectoryListBox1), (Bounds{2, 330, 220, 60}));
    EXPECT_EQ(At(Control::FileListBox1), (Bounds{128, 330, 20, 60}));
    form().Button11Click();
    EXPECT_EQ(At(Control::DirectoryListBox1), (Bounds{2, 330, 20, 60}));
    EXPECT_EQ(At(Control::FileListBox1), (Bounds{20, 330, 230, 60}));
    form().Button11Click();
    EXPECT_EQ(At(Control::DirectoryListBox1), (Bounds{2, 330, 220, 60}));
    // The expanded layout restores its full bounds whatever the trade left.
    Layout(u"Развернуть окно");
    form().Button11Click();
    EXPECT_EQ(At(Control::DirectoryListBox1), (Bounds{255, 34, 247, 174}));
    EXPECT_EQ(At(Control::FileListBox1), (Bounds{255, 214, 247, 243}));
}

// Start masks Edit1 and Edit2 but not Edit4. The radio buttons toggle the first two. The check box
// handler reads the checked state, so the test sets it on the face before firing MouseUp.
TEST_F(ViewHandlersTest, MaskingFollowsTheRadioButtonsAndCheckBox1) {
    Start();
    EXPECT_TRUE(face()[Control::Edit1].masked && face()[Control::Edit2].masked);
    EXPECT_FALSE(face()[Control::Edit4].masked);
    form().RadioButton2Click();
    EXPECT_FALSE(face()[Control::Edit1].masked || face()[Control::Edit2].masked);
    EXPECT_EQ(face()[Control::Edit1].text, u"123");  // the text itself stays
    form().RadioButton1Click();
    EXPECT_TRUE(face()[Control::Edit1].masked && face()[Control::Edit2].masked);
    face()[Control::CheckBox1].checked = true;
    form().CheckBox1MouseUp();
    EXPECT_TRUE(face()[Control::Edit4].masked);
    face()[Control::CheckBox1].checked = false;
    form().CheckBox1MouseUp();
    EXPECT_FALSE(face()[Control::Edit4].masked);
}

// The folder label follows a new folder list and a layout, never the width the list trade left.
TEST_F(ViewHandlersTest, TheFolderLabelFollowsTheFolderAndTheLayoutOnly) {
    // Nested long folder names make the label's text depend on the width it is given.
    const std::filesystem::path deep = data_ / "a-rather-long-folder-name" / "another-long-folder" / "keys";
    std::filesystem::create_directories(deep);
    Start();
    Layout(u"Сжать окно");
    form().OpenFolder(deep);
    const std::u16string shortened = face()[Control::Label3].text;
    form().Button11Click();  // the folder list is 220 wide now
    // A filter change is another handler that must not recompute the label from the 220-wide list.
    form().FilterComboBox1Change(2);
    EXPECT_EQ(face()[Control::Label3].text, shortened);
    Layout(u"Развернуть окно");
    EXPECT_NE(face()[Control::Label3].text, shortened);
    // After the switch the label must fit the 247-wide expanded folder list, measured with the
    // face's text metric.
    EXPECT_LE(face().TextWidth(Control::Label3, face()[Control::Label3].text), 247);
}

}  // namespace
}  // namespace sorvane::test_support
