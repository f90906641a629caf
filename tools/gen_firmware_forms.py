#!/usr/bin/env python3
"""Writes the Designer forms of the device firmware upgrade window and its
rows (src/firmware/dupdatefirmwaredia.ui, updatefirmwareinfoitem.ui) with
the building blocks of gen_forms.py. Run it after changing a form here:
    python3 tools/gen_firmware_forms.py
"""
import os

import gen_forms as g
from gen_forms import D, H, HS, QMAX, V, VS, W, image_sheet, scroll, stack

g.OUT_DIR = os.path.join(g.ROOT, "src", "firmware")


def window():
    close = W("QPushButton", "pushButton_Close", size=(16, 16), text="",
              sheet=image_sheet("QPushButton", "mainpage/closeWindowDef.png", "mainpage/closeWindowSel.png"))
    logo = W("QFrame", "frame_LogoSet", size=(20, 20), styled=True,
             sheet="QFrame#frame_LogoSet{border-image:url(:/images/zevrinLogo.png);}")
    title = W("QFrame", "frame_Title",
              H(close, HS(), logo, W("QLabel", "label_Title", text="Upgrade Firmware"), HS(),
                name="horizontalLayout", spacing=6, margins=(12, 6, 12, 6)),
              fh=45, styled=True)
    contents = W("QWidget", "scrollAreaWidgetContents_2",
                 V(VS(), name="verticalLayout_17", spacing=0, margins=0))
    rows = W("QWidget", "widget_4",
             V(scroll("scrollArea_2", contents, focus="wheel", noframe=True, lineWidth=0,
                      vsb="asneeded", hsb="off", resizable=True),
               name="verticalLayout_16", spacing=0, margins=0),
             minw=300)
    tip = W("QFrame", "frame",
            H(W("TextMoveWidget", "widget_Tip"), name="horizontalLayout_2", spacing=6, margins=(9, 0, D, 0)),
            minh=40, styled=True)
    body = W("QFrame", "frame_UpdateFirmware",
             V(rows, tip, name="verticalLayout_3", spacing=6, margins=(0, 0, 0, 5)), styled=True)
    bg = W("QFrame", "frame_Bg", V(title, body, name="verticalLayout_2", spacing=0, margins=0), styled=True)
    return W("QDialog", "DUpdateFirmwareDia", V(bg, name="verticalLayout", spacing=0, margins=0),
             geometry=(730, 460), windowTitle="DUpdateFirmwareDia")


def caption(name, text):
    return W("QLabel", name, text=text, align="right")


def row():
    left = W("QFrame", "frame_Left",
             H(W("QFrame", "frame",
                 V(caption("label", "Like name:"), caption("label_2", "Current version:"),
                   name="verticalLayout_2", spacing=3, margins=(0, 9, 0, 9)), styled=True),
               W("QFrame", "frame_2",
                 V(W("QLabel", "label_HidLikeName", minw=165, text="Default LikeName", plain=True),
                   W("QLabel", "label_OldVer", text="V1.00.00", plain=True),
                   name="verticalLayout_3", spacing=3, margins=(0, D, 0, D)), styled=True),
               name="horizontalLayout_3", spacing=2, margins=0),
             styled=True)
    progress = W("QFrame", "frame_5",
                 H(W("QProgressBar", "progressBar", fh=18),
                   W("QLabel", "label_ProgressNum", fw=50, text="100%"),
                   name="horizontalLayout_4", spacing=3, margins=0),
                 styled=True)
    center = W("QFrame", "frame_Center",
               H(W("QFrame", "frame_3",
                   V(caption("label_3", "Upgrade progress:"), caption("label_5", "New version:"),
                     name="verticalLayout_4", spacing=3, margins=(0, 9, 0, 9)), styled=True),
                 W("QFrame", "frame_4",
                   V(progress, W("QLabel", "label_NewVer", text="V1.00.11", plain=True),
                     name="verticalLayout_5", spacing=3, margins=(0, 9, 0, 6)), styled=True),
                 name="horizontalLayout_7", spacing=2, margins=0),
               minw=300, styled=True)
    pages = stack("stackedWidget",
                  W("QWidget", "page_1",
                    V(W("QPushButton", "pushButton_Update", text="Upgrade", minsize=(110, 30), maxw=110),
                      name="verticalLayout_6", spacing=0, margins=0)),
                  W("QWidget", "page_2",
                    V(W("QLabel", "label_SuccessfulTip", text="Complete", minw=50, align="center"),
                      name="verticalLayout_7", spacing=0, margins=0)))
    right = W("QFrame", "frame_Right", V(pages, name="verticalLayout", spacing=6, margins=(3, 0, 3, 0)),
              styled=True)
    bg = W("QFrame", "frame_Bg",
           H(left, center, HS(), right, name="horizontalLayout_2", spacing=0, margins=(D, 0, D, 0)),
           fh=70, styled=True)
    return W("QWidget", "UpdateFirmwareInfoItem", H(bg, name="horizontalLayout", spacing=6, margins=0),
             geometry=(730, 70), windowTitle="UpdateFirmwareInfoItem")


if __name__ == "__main__":
    g.write_form("dupdatefirmwaredia.ui", window(),
                 customs=[("TextMoveWidget", "QWidget", "widgets/textmovewidget.h")])
    g.write_form("updatefirmwareinfoitem.ui", row())
