// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace sorvane {

// How a secret box shows itself to assistive technology (screen readers, and any program of the
// session on the accessibility bus). While masked it is a password field that gives no text, and
// its text changes are not announced; shown, it is Qt's ordinary edit box. Installed once, then
// kept the outermost of Qt's accessibility update handlers, so that a handler installed later
// (a test's) still sees what the bus would see.
void InstallSecretFieldAccessibility();

// Called when a secret box is masked or shown: the interface made for its former state is dropped,
// and assistive technology is told that the box's password state changed.
void SecretFieldMaskingChanged(QWidget* box);

}  // namespace sorvane
