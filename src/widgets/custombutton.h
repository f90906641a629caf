// Row button of the device page's function lists.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QToolButton>

// Row button of the device page's function lists: a small picture and a
// bold caption on a dark background, with a hover shade and a selected state
// that shows the picture's "Sel" twin and a red caption. A picture named
// "...Def.png" has its selected twin "...Sel.png".
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setImageAndText(QString image, QString text);
    void setSelected(bool selected);
    void setTwoNumbers(int first, int second);
    // Colours and caption font of the theme, used from the next paint on.
    void setThemeColor(QColor selectedBackground, QColor hoverBackground, QColor normalBackground, QColor captionColor,
        QColor selectedCaptionColor, QString fontFamily);

    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QString imagePath() const { return m_imagePath; }
    QString caption() const { return m_caption; }
    QColor selectedBackground() const { return m_selectedBackground; }
    QColor hoverBackground() const { return m_hoverBackground; }
    QColor normalBackground() const { return m_normalBackground; }
    QColor captionColor() const { return m_captionColor; }
    QColor selectedCaptionColor() const { return m_selectedCaptionColor; }
    QString fontFamily() const { return m_fontFamily; }
    QFont captionFont() const;
    // Width the caption has right of the picture; a longer caption is
    // shortened with an ellipsis and shown whole as the tool tip.
    int captionRoom() const;
    // The "Sel" twin of a picture path: the three characters before its last
    // "." become "Sel"; a path without room for them is its own twin.
    static QString selectedImagePath(const QString &imagePath);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateCaptionTip();

    int m_first = 0;
    int m_second = 0;
    QString m_imagePath = ":/images/device/defaultDef.png";
    QString m_caption;
    bool m_selected = false;
    bool m_hovered = false;
    QColor m_selectedBackground { 25, 25, 25, 255 };
    QColor m_hoverBackground { 40, 40, 40, 255 };
    QColor m_normalBackground { 35, 35, 35, 255 };
    QColor m_captionColor { 185, 185, 185, 255 };
    QColor m_selectedCaptionColor { 255, 49, 53, 255 };
    QString m_fontFamily = "Microsoft YaHei";
};
