#pragma once
// Reaching the Qt widgets behind the toolkit: for tests and benchmarks only.
class QPoint;
class QWidget;

namespace tk {
class Form;
class TextControl;

QWidget* qtWidget(const Form& form); // null while the form is not loaded
QPoint qtClientOrigin(const Form& form); // the client area's top left in qtWidget(form), below its menu bar
QWidget* qtWidget(const TextControl& control);
} // namespace tk
