#include "app/Startup.h"
#include "common/Heap.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ReserveHeapInLargePages();
    ChoosePlatformThatPlacesWindows();
    QApplication app(argc, argv);
    if (!Main())
        return 0;
    return app.exec();
}
