// The captioned level slider with one tick mark per level, used for
// brightness and speed on the light panel and for the LCD dialog's settings.
#pragma once

#include <QString>
#include <QWidget>

class QSlider;

// Levels run from 0 to a maximum; the widget sizes its own width so the
// levels are evenly spaced. The step is taken from the width the widget has
// when the maximum is set, so owners give it its size first.
//
// Thread: GUI thread only.
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    // Colour texts go unchanged into rgb() of the slider's style sheet.
    void setSliderStyle(
        int red, int green, int blue, const QString &topColor, const QString &bottomColor, const QString &fontFamily);
    void setMaxNum(int maximum);
    void setValue(int value);
    // The end texts are kept for the owner; only the caption is drawn.
    void setShowText(const QString &caption, const QString &lowText, const QString &highText);

    int value() const;
    int maximum() const;
    int step() const { return m_step; }
    QString caption() const { return m_caption; }
    QSlider *slider() const { return m_slider; }

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSlider *m_slider = nullptr;
    int m_maxNum = 1;
    QString m_caption;
    QString m_lowText;
    QString m_highText;
    int m_textColor[3] = { 150, 150, 150 };
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
    int m_step = 0;
    int m_width = 0;
};
