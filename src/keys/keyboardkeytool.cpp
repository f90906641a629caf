// The key function tooltip's content.
#include "keyboardkeytool.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include "keys/keyassignment.h"
#include "keys/keyassignmenttexts.h"
#include "store/xmlinterface.h"
#include "widgets/elidedtext.h"

using namespace keyAssignment;

namespace {
QLabel *makeLabel(QWidget *parent, const char *name, int pointSize)
{
    // Every label has the same fixed 200×34 box, so the tooltip's height does not depend on the
    // key.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(200, 34);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText); // captions and assignments from files and the user
    label->setStyleSheet(QStringLiteral("QLabel{color:rgb(245, 245, 245); font-weight:75; font-size:%1pt;"
                                        " font-family:\"微软雅黑\";}")
                             .arg(pointSize));
    return label;
}
} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
    , m_caption(makeLabel(this, "label_Caption", 14))
    , m_type(makeLabel(this, "label_Type", 12))
    , m_detail(makeLabel(this, "label_Detail", 14))
{
    auto *layout = new QVBoxLayout(this);
    // The 12 px bottom margin keeps the detail line clear of the pop-up's lower edge.
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_caption);
    layout->addWidget(m_type);
    layout->addWidget(m_detail);
    m_type->setText(tr("Default"));
    // Seeds the item as having no assignment, so describe has something defined before the first
    // setKeyInfo.
    presetNoAssignment(m_keyInfo);
}

void keyboardKeyTool::setXmlPath(const QByteArray &profilePath, const QByteArray &macroPath, xmlInterface *store,
    int profileIndex, const QMap<int, QString> &keyNames)
{
    m_profileXmlPath = profilePath;
    m_macroXmlPath = macroPath;
    m_xmlInterface = store;
    m_profileIndex = profileIndex;
    m_keyNames = keyNames;
}

void keyboardKeyTool::setTextStyle(const QString &fontFamily, const QString &colour)
{
    const QString sheet = QStringLiteral("QLabel{color:rgb(%1); font-weight:75; font-size:12pt; font-family:\"%2\";}")
                              .arg(colour, fontFamily);
    m_caption->setStyleSheet(sheet);
    m_detail->setStyleSheet(sheet);
}

void keyboardKeyTool::setKeyInfo(const QString &model, int code, const QString &caption)
{
    m_caption->setText(caption);
    // Preset again before each read, so without a store the item does not carry over from the
    // previously shown key.
    presetNoAssignment(m_keyInfo);
    if (m_xmlInterface)
        m_xmlInterface->getCustomKeyInfo(m_profileXmlPath.constData(), QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(code).constData(), m_keyInfo);
    QPair<QString, QString> text = describe(caption);
    m_type->setText(text.first);
    // Code -10, and code 41 on BX352, replace the detail whatever the stored item says;
    // keyboardPage gives these same keys the checked text colour.
    if (code == -10 || (model == QLatin1String("BX352") && code == 41))
        text.second = tr("Cannot be remapped");
    // The label's own font: the one its sheet names, or the one the system chose in its place.
    m_detail->ensurePolished();
    // Example: a detail measured at exactly 140 px counts as too wide, is shortened to fit 139 px
    // and sets m_isElided.
    m_isElided = QFontMetrics(m_detail->font()).horizontalAdvance(text.second) >= kDetailWidth;
    m_detail->setText(m_isElided ? elideText(m_detail->font(), text.second, kDetailWidth) : text.second);
}

QString keyboardKeyTool::elideText(const QFont &font, const QString &text, int width)
{
    // A detail as wide as the room counts as too wide (setKeyInfo): it is cut too.
    return ElidedText::shorten(QFontMetrics(font), text, width - 1);
}

QPair<QString, QString> keyboardKeyTool::describe(const QString &caption) const
{
    const char *context = keyToolContext;
    // The cases follow operateType's values: 0 to 9 are the assignment kinds, 10 is shown as
    // unknown with the key's caption, and anything else is the default, also with the caption.
    switch (static_cast<int>(keyAssignment::operateType(m_keyInfo))) {
    case 0:
        return { tr("Remap key"), remapTargetText(m_keyInfo, m_keyNames).translated(context) };
    case 1:
        return { tr("Macro"), playModeDetail(m_keyInfo).translated(context) };
    case 2:
        return { tr("key combination"), combinationText(m_keyInfo, m_keyNames).translated(context) };
    case 3:
        return { tr("Multimedia"), multimediaDetail(m_keyInfo).translated(context) };
    case 4:
        return { tr("Mouse"), mouseKeyDetail(m_keyInfo).translated(context) };
    case 5:
        return { tr("Disable"), tr("Disable") };
    case 6:
        // Text and launch items show their stored Value as UTF-8 as it stands, with no
        // translation.
        return { tr("Text"), QString::fromUtf8(m_keyInfo.Value) };
    case 7:
        return { tr("Switch profile"), profileText() };
    case 8:
        return { tr("Launch application"), QString::fromUtf8(m_keyInfo.Value) };
    case 9:
        return { tr("Shortcuts"), shortcutDetail(m_keyInfo).translated(context) };
    case 10:
        return { tr("Unknow"), caption };
    default:
        return { tr("Default"), caption };
    }
}

// A profile that is gone leaves "Profile:" alone.
QString keyboardKeyTool::profileText() const
{
    proFileInfo profile;
    if (m_xmlInterface)
        m_xmlInterface->getProfileInfo(m_profileXmlPath.constData(), m_keyInfo.Value, profile);
    return tr("Profile:") + QString::fromUtf8(profile.name);
}
