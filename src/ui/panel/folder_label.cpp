// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel/folder_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace sorvane {
namespace {

// The label does what a button does, so it is presented as one, with the folder as its name.
class PressableFolderLabel final : public QAccessibleWidget {
public:
    // Wraps the label with the Button role, so assistive technology offers it as something to
    // press.
    explicit PressableFolderLabel(FolderLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    // The accessible name is the label's own text, the shown path; every other kind of text comes
    // from Qt's default.
    QString text(QAccessible::Text kind) const override {
        const auto* label = qobject_cast<const FolderLabel*>(widget());
        if (kind == QAccessible::Name) return label != nullptr ? label->text() : QString();
        return QAccessibleWidget::text(kind);
    }
    // The one action offered is press.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        auto* label = qobject_cast<FolderLabel*>(widget());
        // Press emits clicked, as a mouse click on the label does.
        if (name == pressAction() && label != nullptr) label->Press();
    }
};

QAccessibleInterface* FolderLabelFactory(const QString& class_name, QObject* object) {
    // Qt calls each installed factory with the object's class name; returning null for any other
    // class lets Qt build its usual interface.
    if (class_name != QLatin1String(FolderLabel::staticMetaObject.className())) return nullptr;
    return new PressableFolderLabel(static_cast<FolderLabel*>(object));
}

}  // namespace

FolderLabel::FolderLabel(QWidget* parent) : QLabel(parent) {
    // The static is initialised on the first construction only, so the factory is installed once
    // per process however many labels exist.
    static const bool factory_installed = [] {
        QAccessible::installFactory(FolderLabelFactory);
        return true;
    }();
    static_cast<void>(factory_installed);
}

void FolderLabel::ShowText(const QString& text) {
    setText(text);
    // Only the width follows the text, at its advance plus two pixels (a 100-pixel path gives
    // 102); the height is kept.
    resize(fontMetrics().horizontalAdvance(text) + 2, height());
}

void FolderLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The base handles the release first; Press runs only for a left button released inside the
    // label, so dragging off the label before release reports nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Press();
}

}  // namespace sorvane
