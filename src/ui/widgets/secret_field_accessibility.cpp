// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/secret_field_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/widgets/secret_line_edit.h"

namespace sorvane {
namespace {

// A masked secret box: an editable password field, named by its label, with no value, no tooltip
// and no text interface (Qt's password echo mode is presented the same way, but Qt's masking is a password
// character, which this window does not use).
class MaskedSecretField final : public QAccessibleWidget {
public:
    explicit MaskedSecretField(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.passwordEdit = true;
        const auto* box = qobject_cast<const QLineEdit*>(widget());
        state.editable = box != nullptr && !box->isReadOnly();
        state.readOnly = !state.editable;
        state.focusable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Value:
                return {};
            case QAccessible::Description:
                // Qt falls back to the tooltip, and the master field's tooltip is the master key.
                return widget() != nullptr ? widget()->accessibleDescription() : QString();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* MaskedSecretFieldFactory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(SecretLineEdit::staticMetaObject.className())) return nullptr;
    auto* box = static_cast<SecretLineEdit*>(object);
    return box->masked() ? new MaskedSecretField(box) : nullptr;
}

QAccessible::UpdateHandler g_next_handler = nullptr;

bool CarriesText(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
           type == QAccessible::ValueChanged;
}

void DropMaskedText(QAccessibleEvent* event) {
    const auto* box = qobject_cast<const SecretLineEdit*>(event->object());
    if (box != nullptr && box->masked() && CarriesText(event->type())) return;
    if (g_next_handler != nullptr) return g_next_handler(event);
    // Qt's own way to the bus: the same call without a handler in place. Qt applies a list's row
    // change to its own records before it calls a handler; sent again, only as a reset, so that the
    // rows are not moved twice.
    QAccessible::installUpdateHandler(nullptr);
    const auto* change = event->type() == QAccessible::TableModelChanged
                             ? static_cast<const QAccessibleTableModelChangeEvent*>(event)
                             : nullptr;
    if (change != nullptr && change->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset &&
        event->accessibleInterface() != nullptr) {
        QAccessibleTableModelChangeEvent reset(event->accessibleInterface(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    } else {
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(DropMaskedText);
}

}  // namespace

void InstallSecretFieldAccessibility() {
    static const bool factory_installed = [] {
        QAccessible::installFactory(MaskedSecretFieldFactory);
        return true;
    }();
    static_cast<void>(factory_installed);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(DropMaskedText);
    if (previous != DropMaskedText) g_next_handler = previous;
}

void SecretFieldMaskingChanged(QWidget* box) {
    QAccessibleInterface* former = QAccessible::queryAccessibleInterface(box);
    if (former == nullptr) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(former));
    QAccessible::State changed;
    changed.passwordEdit = true;
    QAccessibleStateChangeEvent event(box, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sorvane
