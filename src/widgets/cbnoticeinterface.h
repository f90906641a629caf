// What a page needs of a toast notice.
#pragma once

#include <QPoint>
#include <QString>

// What a page needs of a toast notice: show a short message centred on a
// point of the owning window (a null point means the notice's default
// centre), show it at the default centre, or show the last text again.
class CbNoticeInterface
{
public:
    virtual void showNoticeAt(QString text, QPoint center) = 0;
    virtual void showNotice(QString text) = 0;
    virtual void reshowNotice() = 0;

protected:
    ~CbNoticeInterface() = default;
};
