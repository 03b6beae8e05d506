#pragma once
// The Qt side of labels and buttons. Only toolkit/qt/ includes this header.
#include "toolkit/platform.h"

class QWidget;

namespace tk::qt {

// The widget that shows a text control, or null once its window took it.
QWidget* widgetOf(platform::Text& text);

} // namespace tk::qt
