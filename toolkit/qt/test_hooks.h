#pragma once
// Reaching the Qt widgets behind the toolkit: for tests and benchmarks only.
class QWidget;

namespace tk {
class Form;
class TextControl;

QWidget* qtWidget(const Form& form); // null while the form is not loaded
QWidget* qtWidget(const TextControl& control);
} // namespace tk
