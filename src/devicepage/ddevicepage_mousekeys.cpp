// The device page's upload of a saved mouse button's function to the mouse.
#include "ddevicepage.h"

#include <QDebug>

#include "devicepage/mousekeyuploader.h"
#include "keys/keyassignment.h"
#include "keys/mousekeyreport.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

// The uploader gets the acknowledgement flag and a lambda that reads m_mainHidInterFace each time
// it is called, so it uses whichever interface the page holds at that moment. When the uploader
// emits uploadFinished, its flag picks the success or failure notice.
void DDevicePage::createMouseKeyUploader()
{
    m_mouseKeyUploader = new mouseKeyUploader(
        m_isMouse0x47Acked, [this] { return m_mainHidInterFace; }, this);
    connect(m_mouseKeyUploader, &mouseKeyUploader::uploadFinished, this,
        [this](bool allQueued) { showPageNotice(allQueued ? tr("Operate successful") : tr("Operate failed")); });
}

// The button saved is the one selected (m_curKeyDec, its place on the picture m_curMouseKeyIndex); a macro is
// read from the macro file as it is now.
void DDevicePage::sendMouseButtonFunction()
{
    // The item starts as "no assignment", so with no loaded profile, or a button the profile does
    // not list, the mouse is sent an unassigned button.
    customKeyInfo item;
    keyAssignment::presetNoAssignment(item);
    QList<macroEventInfo> events;
    if (hasLoadedProfile()) {
        m_xmlInterface->getCustomKeyInfo(m_profileXmlPath.constData(), profileIndexText().constData(),
            QByteArray::number(m_curKeyDec).constData(), item);
        // Macro events are read only for a macro assignment; the macro is looked up by the number
        // stored in the item's value.
        if (keyAssignment::operateType(item) == KeyOperateType::Macro)
            m_xmlInterface->getMacroEvents(
                m_macroXmlPath.constData(), QByteArray::number(keyAssignment::valueNumber(item)).constData(), events);
    }
    const mouseKeyReport::upload upload = mouseKeyReport::buildUpload(item, events, m_curMouseKeyIndex);
    switch (upload.outcome) {
    // Nothing is queued for this outcome, yet the page still reports success.
    case mouseKeyReport::upload::NotCarried:
        showPageNotice(tr("Operate successful"));
        break;
    case mouseKeyReport::upload::MacroTooLong:
        qWarning().noquote() << "USB serial port [Mouse 0x47] Failed ... macro" << item.Value << "has" << events.size()
                             << "events, more than the mouse holds";
        showPageNotice(tr("The macro is too long for the mouse"));
        break;
    case mouseKeyReport::upload::PlaySettingsRefused:
        qWarning().noquote() << "USB serial port [Mouse 0x47] Failed ... macro play mode" << printableText(QString::fromUtf8(item.mode))
                             << "or repeat count" << printableText(QString::fromUtf8(item.repeatNum)) << "is not one the program writes";
        showPageNotice(tr("Operate failed"));
        break;
    // Send is the only outcome that reaches the mouse; its notice comes later, from
    // uploadFinished.
    case mouseKeyReport::upload::Send:
        m_mouseKeyUploader->enqueue(m_mainHidInterFace, upload);
        break;
    }
}
