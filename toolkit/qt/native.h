#pragma once
// Reaching the Qt widgets behind the toolkit: for the program's start and for tests only.
#include "toolkit/controls.h"
#include "toolkit/form.h"

class QWidget;

namespace tk {
QWidget* native(const Form& form);
QWidget* native(const TextControl& control);
} // namespace tk
