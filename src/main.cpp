#include "app/Startup.h"
#include "common/Heap.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ReserveHeapInLargePages();
    const bool platformChosen = ChoosePlatformThatPlacesWindows();
    QApplication app(argc, argv);
    // The browser or viewer the program opens chooses its own.
    if (platformChosen) qunsetenv("QT_QPA_PLATFORM");
    if (!Main())
        return 0;
    return app.exec();
}
