// zevrin-picture-worker: decodes one picture or splits one GIF for the LCD
// dialog, bounded in processor time and memory, and hands the result back
// on standard output (see LcdPictureLoad). Not for use by hand.
#include "lcd/lcdpictureload.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return lcdWorker::run(argc - 1, argv + 1);
}
