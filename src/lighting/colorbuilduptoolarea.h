// The colour gradient editor (a bar with one draggable marker per stop) and
// the preview strip that shows a gradient handed to it.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

// One stop as handed to the editor: the marker's pointer colour and the stop's
// own colour.
struct colorBuildUpInfo
{
    QColor markerColor;
    QColor stopColor;
};

// One stop's marker: a square of the stop colour above a triangle pointing at
// the bar. It does not take mouse moves, so a drag reaches the editor.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int index, QWidget *parent = nullptr);
    void setSliderColor(const QColor &markerColor, const QColor &color);
    int index() const { return m_index; }

signals:
    void sigSelectSliderStatus(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_markerColor;
    QColor m_color;
    int m_index;
};

// Positions and colours always travel as two lists in stop index order, not
// sorted by position: markers may pass each other. A dragged stop stays
// strictly between the ends; stops are never added or removed by the user.
//
// Thread: GUI thread only.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Places count markers (at most as many as stops are given) evenly along
    // the editor's current width and emits the gradient. A later call replaces
    // the stops and markers.
    void setColorList(const QList<colorBuildUpInfo> &stops, int count);

    QList<double> colorScales() const { return m_listColorScale; }
    QList<QColor> colors() const { return m_listColor; }
    ColorBuildUpSlider *marker(int index) const { return m_sliderMap.value(index); }

signals:
    void sigUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);

public slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_lastIndex = -1;
    QList<colorBuildUpInfo> m_stopList;
    QPointer<ColorBuildUpSlider> m_selectedSlider;
    bool m_sliderSelected = false;
    QMap<int, ColorBuildUpSlider *> m_sliderMap;
    QList<double> m_listColorScale;
    QList<QColor> m_listColor;
    int m_selectedIndex = -1;
};

// The preview strip: transparent until it is handed a gradient.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);
    void setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_listColorScale;
    QList<QColor> m_listColor;
    bool m_haveColor = false;
};
