// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_style.h"

#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace sorvane {
namespace {

// The title starts right of the check box column at the group's left edge.
constexpr int kTitleLeft = 18;
// Half the gap cut out of the frame's top line on each side of the title: the clip below widens
// the title rectangle by this much left and right.
constexpr int kTitlePadding = 2;
// The drop-down button's width in pixels; the edit field gives up this width plus one frame width
// on the right.
constexpr int kComboArrowWidth = 14;
constexpr int kComboFrameWidth = 2;

class WindowStyle final : public QProxyStyle {
public:
    // Every sub-control and drawing that the overrides below do not take goes to this Fusion base.
    WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        // Only a group box whose option really is a group box option gets the design geometry;
        // qstyleoption_cast gives null for any other option, and then Fusion answers.
        if (control == CC_GroupBox) {
            if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                return GroupBoxRect(*group, part);
            }
        }
        // The combo box's frame, popup and other parts keep Fusion's geometry; only the button and
        // the edit field are narrowed.
        if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
            return ComboBoxRect(option->rect, part);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    // The folder list's icons are Qt's own: looking them up in the icon theme costs about 5 ms of
    // every start.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_DirClosedIcon || icon == SP_DirOpenIcon) {
            // Function-local statics: the pictures are read once, on the first request, and every
            // later request gets the same icons.
            static const QIcon closed = BuiltInIcon("dirclosed");
            static const QIcon open = BuiltInIcon("diropen");
            return icon == SP_DirOpenIcon ? open : closed;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // A group box drawn here gets only its frame and title, with no check indicator; anything
        // else, or a group box without a group box option, is Fusion's.
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect frame = GroupBoxRect(*group, SC_GroupBoxFrame);
        const QRect title = GroupBoxRect(*group, SC_GroupBoxLabel);
        painter->save();
        // An etched line, broken where the title sits on it.
        painter->setClipRegion(QRegion(group->rect).subtracted(title.adjusted(-kTitlePadding, 0, kTitlePadding, 0)));
        painter->setPen(group->palette.color(QPalette::Dark));
        // Dark rectangle, then light rectangle one pixel down and right, give the etched line; for
        // a frame spanning x 0..248 the dark one spans 0..246 and the light one 1..247.
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(group->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        // Restored before the text is drawn: the clip region leaves out the title's rectangle, so
        // text drawn under it would not show.
        painter->restore();
        // Qt::TextHideMnemonic reads an ampersand as a mnemonic mark but draws no underline; a
        // disabled group box's title is drawn in the disabled look.
        drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, group->palette,
                     group->state & State_Enabled, group->text, QPalette::WindowText);
    }

private:
    // Read by Qt's built-in PNG reader alone: a reader left to guess, or to ask the image plugins
    // whether they read PNG, loads every plugin (and libjpeg with them), a few milliseconds of
    // every start.
    static QIcon BuiltInIcon(const char* name) {
        QIcon icon;
        // Both sizes go into one icon, so that the icon can pick the nearer size for the size
        // asked.
        for (const char* size : {"16", "32"}) {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                    .arg(QLatin1String(name), QLatin1String(size)),
                                "png");
            // With detection off, the reader tries only the "png" format it was given.
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }

    static QRect GroupBoxRect(const QStyleOptionGroupBox& group, SubControl part) {
        const int title_height = group.fontMetrics.height();
        switch (part) {
            case SC_GroupBoxLabel:
                // The label starts 18 pixels right of the group's left edge, at its top, as wide
                // as the text: at x 2 with a 100-pixel title it spans x 20..119.
                return {group.rect.left() + kTitleLeft, group.rect.top(),
                        group.fontMetrics.horizontalAdvance(group.text), title_height};
            case SC_GroupBoxContents:
                return group.rect.adjusted(2, title_height, -2, -2);
            case SC_GroupBoxFrame:
                // The frame starts half a title height down, so its top line runs through the
                // middle of the title: with a 13-pixel font, 6 pixels down.
                return group.rect.adjusted(0, title_height / 2, 0, 0);
            default:
                // Any other part, the check box included, gets an empty rectangle.
                return {};
        }
    }

    static QRect ComboBoxRect(const QRect& box, SubControl part) {
        if (part == SC_ComboBoxArrow) {
            // box.right() is left + width − 1, hence the +1: for a box at x 0 that is 81 wide, the
            // button spans x 67..80.
            return {box.right() - kComboArrowWidth + 1, box.top(), kComboArrowWidth, box.height()};
        }
        // Inset by the frame width on three sides and by button plus frame on the right: an
        // 81-wide box at x 0 gives a field from x 2 that is 63 wide.
        return box.adjusted(kComboFrameWidth, kComboFrameWidth, -kComboArrowWidth - kComboFrameWidth,
                            -kComboFrameWidth);
    }
};

}  // namespace

// Each call creates a separate style object, which nothing here deletes.
QStyle* NewWindowStyle() { return new WindowStyle; }

}  // namespace sorvane
