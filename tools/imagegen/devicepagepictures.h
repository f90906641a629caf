// Pictures of the device page: side bar, selector buttons, small controls and
// the frames of the loading animation.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

struct NamedPicture
{
    QString name; // path under images/
    QImage image;
};

// Every still picture of the device page.
QVector<NamedPicture> devicePagePictures();

// The frames of the loading spinner, in play order; tools/make_gif.py joins
// them into images/Loading.gif.
QVector<QImage> loadingFrames();
