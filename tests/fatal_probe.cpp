// Starts the toolkit, then fails fatally: Qt must report it as it always does.
#include "toolkit/application.h"

#include <QtGlobal>

int main(int argc, char** argv)
{
    tk::Application toolkit(argc, argv);
    qFatal("a failure after start-up");
}
