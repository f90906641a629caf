#!/usr/bin/env python3
"""Writes the Designer forms of the device page, its performance page and its
tip dialog (src/devicepage/*.ui) from the compact tables below.

The device page has some two hundred widgets whose names, parents, sizes and
page order other code relies on; keeping them in tables here is easier to
review than hand-edited XML. Run it after changing a table:
    python3 tools/gen_forms.py
"""
import os
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "src", "devicepage")
QMAX = 16777215
D = None  # a layout margin left at the toolkit's default


# --- building blocks -------------------------------------------------------

class Spacer:
    def __init__(self, horizontal, w, h):
        self.horizontal, self.w, self.h = horizontal, w, h


def HS(w=40, h=20):
    return Spacer(True, w, h)


def VS(w=20, h=40):
    return Spacer(False, w, h)


class Layout:
    def __init__(self, kind, items, name=None, spacing=None, margins=None):
        self.kind, self.items, self.name = kind, items, name
        self.spacing, self.margins = spacing, margins


def V(*items, name=None, spacing=None, margins=None):
    return Layout("QVBoxLayout", items, name, spacing, margins)


def H(*items, name=None, spacing=None, margins=None):
    return Layout("QHBoxLayout", items, name, spacing, margins)


class Widget:
    def __init__(self, cls, name, lay=None, pages=(), content=None, **props):
        self.cls, self.name, self.lay = cls, name, lay
        self.pages, self.content, self.props = pages, content, props


def W(cls, name, lay=None, **props):
    return Widget(cls, name, lay, **props)


def stack(name, *pages, **props):
    props.setdefault("current", 0)
    return Widget("QStackedWidget", name, None, pages=pages, **props)


def scroll(name, content, **props):
    return Widget("QScrollArea", name, None, content=content, **props)


def image_sheet(cls, normal, other=None, states=("hover", "pressed"), extra=""):
    """A border-image look: "Def" normally, "Sel" in the named states."""
    sheet = "%s{%sborder-image:url(:/images/%s);}" % (cls, extra, normal)
    if other:
        for state in states:
            sheet += "%s:%s{border-image:url(:/images/%s);}" % (cls, state, other)
    return sheet


# --- XML ----------------------------------------------------------------------

_spacers = {"h": 0, "v": 0}


def prop(parent, name, kind, value, stdset=True):
    p = ET.SubElement(parent, "property", name=name)
    if not stdset:
        p.set("stdset", "0")
    if kind == "size":
        s = ET.SubElement(p, "size")
        ET.SubElement(s, "width").text = str(value[0])
        ET.SubElement(s, "height").text = str(value[1])
    elif kind == "rect":
        r = ET.SubElement(p, "rect")
        for tag, v in zip(("x", "y", "width", "height"), value):
            ET.SubElement(r, tag).text = str(v)
    elif kind == "string":
        s = ET.SubElement(p, "string")
        s.text = value
    elif kind == "sheet":
        s = ET.SubElement(p, "string", notr="true")
        s.text = value
    elif kind == "bool":
        ET.SubElement(p, "bool").text = "true" if value else "false"
    elif kind == "number":
        ET.SubElement(p, "number").text = str(value)
    elif kind == "enum":
        ET.SubElement(p, "enum").text = value
    elif kind == "set":
        ET.SubElement(p, "set").text = value
    return p


FOCUS = {"no": "Qt::NoFocus", "strong": "Qt::StrongFocus", "wheel": "Qt::WheelFocus"}
ALIGN = {"center": "Qt::AlignCenter", "right": "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"}
SCROLL = {"off": "Qt::ScrollBarAlwaysOff", "asneeded": "Qt::ScrollBarAsNeeded"}


def widget_props(el, w):
    p = dict(w.props)
    # Sizes: fixed = min and max; min*/max* single limits; size=(w, h) fixes both.
    minw, minh, maxw, maxh = 0, 0, QMAX, QMAX
    if "size" in p:
        minw, minh = maxw, maxh = p.pop("size")
    if "fw" in p:
        minw = maxw = p.pop("fw")
    if "fh" in p:
        minh = maxh = p.pop("fh")
    if "minsize" in p:
        minw, minh = p.pop("minsize")
    if "maxsize" in p:
        maxw, maxh = p.pop("maxsize")
    minw = p.pop("minw", minw)
    minh = p.pop("minh", minh)
    maxw = p.pop("maxw", maxw)
    maxh = p.pop("maxh", maxh)
    if "geometry" in p:
        prop(el, "geometry", "rect", (0, 0) + p.pop("geometry"))
    if (minw, minh) != (0, 0):
        prop(el, "minimumSize", "size", (minw, minh))
    if (maxw, maxh) != (QMAX, QMAX):
        prop(el, "maximumSize", "size", (maxw, maxh))
    if "focus" in p:
        prop(el, "focusPolicy", "enum", FOCUS[p.pop("focus")])
    for key in ("toolTip", "windowTitle", "text", "placeholderText"):
        if key in p:
            # A line edit's text is a value the page fills in, not a text to
            # translate: a retranslation would put the form's value back.
            value = key == "text" and w.cls == "QLineEdit"
            prop(el, key, "sheet" if value else "string", p.pop(key))
    # A label that shows names from files, devices or the user: never read as markup.
    if p.pop("plain", False):
        prop(el, "textFormat", "enum", "Qt::PlainText")
    if "sheet" in p:
        prop(el, "styleSheet", "sheet", p.pop("sheet"))
    if p.pop("styled", False):
        prop(el, "frameShape", "enum", "QFrame::StyledPanel")
        prop(el, "frameShadow", "enum", "QFrame::Raised")
    elif p.pop("noframe", False):
        prop(el, "frameShape", "enum", "QFrame::NoFrame")
    if "lineWidth" in p:
        prop(el, "lineWidth", "number", p.pop("lineWidth"))
    if "align" in p:
        prop(el, "alignment", "set", ALIGN[p.pop("align")])
    if "vsb" in p:
        prop(el, "verticalScrollBarPolicy", "enum", SCROLL[p.pop("vsb")])
    if "hsb" in p:
        prop(el, "horizontalScrollBarPolicy", "enum", SCROLL[p.pop("hsb")])
    if p.pop("resizable", False):
        prop(el, "widgetResizable", "bool", True)
    if "iconSize" in p:
        prop(el, "iconSize", "size", p.pop("iconSize"))
    if "checkable" in p:
        prop(el, "checkable", "bool", p.pop("checkable"))
    if "checked" in p:
        prop(el, "checked", "bool", p.pop("checked"))
    if "wordWrap" in p:
        prop(el, "wordWrap", "bool", p.pop("wordWrap"))
    if "readOnly" in p:
        prop(el, "readOnly", "bool", p.pop("readOnly"))
    if "current" in p:
        prop(el, "currentIndex", "number", p.pop("current"))
    if p:
        raise SystemExit("unknown properties of %s: %s" % (w.name, sorted(p)))


def emit_layout(parent, lay, owner):
    name = lay.name or "layout_" + owner
    el = ET.SubElement(parent, "layout", {"class": lay.kind, "name": name})
    if lay.spacing is not None:
        prop(el, "spacing", "number", lay.spacing)
    if lay.margins is not None:
        m = lay.margins if isinstance(lay.margins, tuple) else (lay.margins,) * 4
        for side, v in zip(("leftMargin", "topMargin", "rightMargin", "bottomMargin"), m):
            if v is not None:
                prop(el, side, "number", v)
    for item in lay.items:
        it = ET.SubElement(el, "item")
        if isinstance(item, Spacer):
            key = "h" if item.horizontal else "v"
            _spacers[key] += 1
            sp = ET.SubElement(it, "spacer", name="%sSpacer_%d" % ("horizontal" if item.horizontal else "vertical",
                                                                    _spacers[key]))
            prop(sp, "orientation", "enum", "Qt::Horizontal" if item.horizontal else "Qt::Vertical")
            prop(sp, "sizeHint", "size", (item.w, item.h), stdset=False)
        else:
            emit_widget(it, item)


def emit_widget(parent, w):
    el = ET.SubElement(parent, "widget", {"class": w.cls, "name": w.name})
    widget_props(el, w)
    if w.lay is not None:
        emit_layout(el, w.lay, w.name)
    for page in w.pages:
        emit_widget(el, page)
    if w.content is not None:
        emit_widget(el, w.content)
    return el


def write_form(filename, root, customs=()):
    _spacers.update(h=0, v=0)
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = root.name
    emit_widget(ui, root)
    if customs:
        cw = ET.SubElement(ui, "customwidgets")
        for cls, base, header in customs:
            c = ET.SubElement(cw, "customwidget")
            ET.SubElement(c, "class").text = cls
            ET.SubElement(c, "extends").text = base
            ET.SubElement(c, "header").text = header
    ET.SubElement(ui, "resources")
    ET.SubElement(ui, "connections")
    ET.indent(ui, " ")
    path = os.path.join(OUT_DIR, filename)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(ui, encoding="unicode"))
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


# --- the device page ---------------------------------------------------------

def close_bar(frame, button, **frame_props):
    close = W("QPushButton", button, maxsize=(14, 14), text="",
              sheet=image_sheet("QPushButton", "mainpage/closeWindowDef.png", "mainpage/closeWindowSel.png"))
    return W("QFrame", frame, H(HS(), close, margins=(0, 0, 9, 0)), **frame_props)


def selector(name, text, checkable=True, nofocus=False, minh35=False):
    props = dict(text=text, checkable=checkable)
    if minh35:
        props.update(minsize=(200, 35))
    else:
        props.update(minsize=(200, 35), maxsize=(QMAX, 35))
    if nofocus:
        props["focus"] = "no"
    return W("CustomButton", name, **props)


def side_button(name, tip, normal, selected=None, nofocus=True):
    sheet = "QPushButton{border-image:url(:/images/%s);}" % normal
    if selected:
        sheet += ("QPushButton:pressed{border-image:url(:/images/%s);}"
                  "QPushButton:checked{border-image:url(:/images/%s);}" % (selected, selected))
    props = dict(size=(28, 28), toolTip=tip, text="", checkable=True, sheet=sheet)
    if nofocus:
        props["focus"] = "no"
    return W("QPushButton", name, **props)


def dots_button(name, size):
    return W("QPushButton", name, size=size, text="",
             sheet=image_sheet("QPushButton", "publicIco/dianDef.png", "publicIco/dianSel.png",
                               extra="background:transparent;"))


def top_bar():
    config = W("QFrame", "frame_ConfigSelect",
               H(W("QLabel", "label_currentProfileName", text="Profile 1", plain=True, align="center"),
                 W("QPushButton", "pushButton_MoreOperate", minh=30, maxw=40, text="",
                   sheet="QPushButton{border-image:url(:/images/publicIco/dianDef.png);}"),
                 margins=(9, 0, 9, 0)),
               fw=242, minh=33, styled=True)
    contents = W("QWidget", "scrollAreaWidgetContents", H(HS(), name="horizontalLayout_24", spacing=6, margins=0),
                 focus="no")
    devices = W("QWidget", "frame_DeviceList",
                H(scroll("scrollArea", contents, noframe=True, vsb="off", hsb="asneeded", resizable=True,
                         focus="strong"), margins=0),
                minh=33,
                sheet="QScrollBar:horizontal{height:5px; border:none; background:#2c2c2c; margin:0px;}"
                      "QScrollBar::handle:horizontal{background:gray; margin:0px;}"
                      "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{width:0px; border:none;}")
    return W("QFrame", "frame_10", H(config, devices, W("QPushButton", "pushButton_Test", text="测试按键"),
                                     spacing=6, margins=0), fh=35)


def side_bar():
    return W("QFrame", "frame",
             V(side_button("pushButton_Custom", "Key Custom", "customMadeDef.png", "customMadeSel.png"),
               side_button("pushButton_Led", "Light Setting", "ledDef.png", "ledSel.png"),
               side_button("pushButton_PerformanceChang", "Lcd config", "capabilityDef.png", nofocus=False),
               VS(), spacing=25, margins=(8, 20, 0, 0)),
             fw=45)


KEY_SELECTORS = [
    ("toolButton_Default", "1"), ("toolButton_Macro", "2"), ("toolButton_RemapKey", "3"),
    ("toolButton_Mouse", "4"), ("toolButton_Text", "5"), ("toolButton_Disable", "6"),
    ("toolButton_Multimedia", "7"), ("toolButton_CombinationKey", "8"), ("toolButton_Shortcuts", "9"),
    ("toolButton_SwitchProfile", "10"), ("toolButton_OpenApp", "11"), ("toolButton_KBLightAbout", "KB light"),
    ("toolButton_SideLightAbout", "Atmosphere light"),
]

KEY_PAGES = [
    ("page_Default", 9, None), ("page_Macro", None, None), ("page_RemapKey", None, None),
    ("page_Mouse", None, None), ("page_Text", (9, 9, 9, D), 6), ("page_Disable", None, None),
    ("page_Multimedia", None, None), ("page_CombinationKey", None, None), ("page_Shortcuts", None, None),
    ("page_SwitchProfile", None, None), ("page_OpenApp", None, None), ("page_KeyboardLightAbout", None, None),
    ("page_SideLightAbout", None, None), ("page_KeyConfigFunctionAbout", (D, D, D, 5), None),
]

# name, form text, checkable, no focus
KEYBOARD_EFFECTS = [
    ("toolButton_Static", "1", True, True), ("toolButton_Neon", "2", True, True),
    ("toolButton_Breath", "3", True, True), ("toolButton_Wave", "4", True, True),
    ("toolButton_Twinkle", "5", True, True), ("toolButton_Snack", "6", True, True),
    ("toolButton_Radar", "7", True, True), ("toolButton_AutoRipple", "Auto Ripple", False, False),
    ("toolButton_Striation", "Striation", False, False), ("toolButton_Aurora", "8", True, True),
    ("toolButton_Ripple", "9", True, True), ("toolButton_Reactive", "11", True, True),
    ("toolButton_Cross", "Cross", True, False), ("toolButton_MouseDPI", "DPI", True, False),
    ("toolButton_Fireworks", "Fireworks", False, False), ("toolButton_SpeedRespond", "10", True, True),
    ("toolButton_MusicalRhythm", "Musical Rhythm", True, False), ("toolButton_CustomLed", "12", True, True),
]
SIDE_EFFECTS = [("toolButton_SideStatic", "1", True), ("toolButton_SideNeon", "2", True),
                ("toolButton_SideBreath", "3", True), ("toolButton_SideWave", "4", True),
                ("toolButton_SideCollision", "5", True), ("toolButton_SideClose", "6", False)]
SCROLL_LOGO_EFFECTS = ["toolButton_MouseScrollAndLogoStatic", "toolButton_MouseScrollAndLogoNeon",
                       "toolButton_MouseScrollAndLogoBreath", "toolButton_MouseScrollAndLogoDPI"]

CHECKBOX_SHEET = ("QCheckBox{color:rgb(175, 175, 175); font-weight:75; font-size:12pt; font-family:\"微软雅黑\";}"
                  "QCheckBox:checked{color:rgb(255, 49, 53);}"
                  "QCheckBox::indicator{width:13px; height:13px;}"
                  "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                  "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")


def list_scroll(area, contents, layout):
    inner = W("QWidget", contents, V(VS(20, 337), name=layout, spacing=0, margins=0))
    return scroll(area, inner, noframe=True, lineWidth=0, vsb="asneeded", hsb="off", resizable=True,
                  focus="wheel")


def key_page():
    buttons = [selector(n, t) for n, t in KEY_SELECTORS]
    frame_2 = W("QFrame", "frame_2",
                V(*buttons,
                  W("QFrame", "frame_OnboardCustomOnlyUse", V(name="verticalLayout_44", spacing=2, margins=0),
                    noframe=True),
                  selector("toolButton_KeyConfigFunction", "Key config", checkable=False),
                  VS(), spacing=0, margins=(0, 0, 0, 15)),
                fw=200, styled=True, lineWidth=0)
    pages = [W("QWidget", n, V(spacing=s, margins=m)) for n, m, s in KEY_PAGES]
    frame_3 = W("QFrame", "frame_3",
                V(close_bar("frame_15", "pushButton_CloseKeyCustom", fh=25), stack("stackedWidget_Customize", *pages),
                  spacing=0, margins=(0, 0, 0, 15)),
                fw=200, styled=True)
    return W("QWidget", "page_CustomKey", H(frame_2, frame_3, spacing=0, margins=0))


def led_page():
    keyboard = [selector(n, t, c, f, minh35=(n == "toolButton_MouseDPI")) for n, t, c, f in KEYBOARD_EFFECTS]
    custom_light = W("QFrame", "frame_CustomLight",
                     V(W("QWidget", "widget_4",
                         V(list_scroll("scrollArea_3", "scrollAreaWidgetContents_3", "verticalLayout_39"),
                           spacing=0, margins=0)),
                       spacing=0, margins=0),
                     minh=50, styled=True, sheet="QFrame#frame_CustomLight{border:none;}" + CHECKBOX_SHEET)
    page_keyboard = W("QWidget", "page_KeyboardLed",
                      V(W("QFrame", "frame_18", V(*keyboard, VS(), spacing=0, margins=(0, 0, 0, 5)),
                          fw=200, styled=True, lineWidth=0), spacing=0, margins=0))
    page_side = W("QWidget", "page_SideLed",
                  V(W("QFrame", "frame_20", V(*[selector(n, t, c) for n, t, c in SIDE_EFFECTS], VS(),
                                              spacing=0, margins=(0, 0, 0, 15)), styled=True),
                    spacing=0, margins=0))
    page_mouse = W("QWidget", "page_MouseScrollAndLogo",
                   V(W("QFrame", "frame_31", V(*[selector(n, str(i + 1)) for i, n in enumerate(SCROLL_LOGO_EFFECTS)],
                                               VS(), spacing=0, margins=(0, 0, 0, 15)), styled=True),
                     spacing=0, margins=0))
    tabs = W("QFrame", "frame_19",
             H(W("QPushButton", "pushButton_KeyboardLed", minsize=(75, 33), checkable=True, checked=True, focus="no",
                 text="Keyboard"),
               W("QPushButton", "pushButton_SideLed", minsize=(75, 33), checkable=True, focus="no",
                 text="Side Light"),
               spacing=0, margins=0),
             fh=33)
    frame_14 = W("QFrame", "frame_14",
                 V(tabs, stack("stackedWidget", page_keyboard, page_side, page_mouse), spacing=3, margins=0),
                 noframe=True, lineWidth=0)
    # The custom light lists sit under the colour tools: below the effect
    # buttons there is room for hardly one row at the smallest window.
    frame_16 = W("QFrame", "frame_16",
                 V(close_bar("frame_17", "pushButton_CloseLedCustom", fh=25),
                   W("QFrame", "frame_12",
                     V(stack("stackedWidget_CustomizeLight", W("QWidget", "page", V(margins=0)), W("QWidget", "page_2")),
                       spacing=0, margins=0),
                     noframe=True),
                   custom_light,
                   spacing=0, margins=0),
                 fw=200, styled=True)
    return W("QWidget", "page_CustomLed", H(frame_14, frame_16, spacing=0, margins=0))


def profile_page():
    header = W("QFrame", "frame_27",
               H(W("QLabel", "label_MacroGroup", minw=110, text="Profile Group "), HS(113, 17),
                 W("QPushButton", "pushButton_Import", size=(18, 18), text="",
                   sheet=image_sheet("QPushButton", "macro/downloadDef.png", "macro/downloadSel.png")),
                 W("QPushButton", "pushButton_Add", size=(18, 18), text="",
                   sheet=image_sheet("QPushButton", "macro/addDef.png", "macro/addSel.png")),
                 spacing=15, margins=(10, 0, 10, 0)),
               fh=35, styled=True)
    frame_22 = W("QFrame", "frame_22",
                 V(header,
                   W("QWidget", "widget_profile",
                     V(list_scroll("scrollArea_2", "scrollAreaWidgetContents_2", "verticalLayout_30"),
                       spacing=0, margins=0)),
                   spacing=0, margins=0),
                 fw=200)
    modify = W("QWidget", "page_profileModify",
               V(W("QFrame", "frame_23",
                   V(W("QLabel", "label", text="Profile name"),
                     W("QLineEdit", "textEdit_profileName", minh=30, placeholderText="Profile Name"), margins=3)),
                 W("QFrame", "frame_24",
                   V(W("QLabel", "label_3", text="Link profile to program"),
                     W("QTextEdit", "textEdit_profileLinkProgram", readOnly=False,
                       placeholderText="App path：/Applications/Example.app/Contents/MacOS/Example"),
                     W("QFrame", "frame_25",
                       H(W("QPushButton", "pushButton_selectAppPath", minh=30, text="Select application"),
                         margins=(0, 3, 0, 3))),
                     margins=3)),
                 W("QFrame", "frame_26",
                   H(W("QPushButton", "pushButton_OK", fh=30, maxw=73, text="Ok"),
                     W("QPushButton", "pushButton_Cancel", fh=30, maxw=73, text="Cancel"),
                     spacing=15, margins=(0, D, 0, 0))),
                 VS(), margins=(9, 3, 9, 3)))
    frame_13 = W("QFrame", "frame_13",
                 V(close_bar("frame_21", "pushButton_CloseProfile", minh=25),
                   stack("stackedWidget_2", modify, W("QWidget", "page_5")), VS(),
                   spacing=0, margins=(0, 0, 0, 15)),
                 fw=200, noframe=True)
    return W("QWidget", "page_ProfileOperate", H(frame_22, frame_13, spacing=0, margins=0))


def header_frame():
    status = W("QFrame", "frame_StatusShow",
               H(W("QFrame", "frame_35",
                   H(W("QLabel", "label_5", text="Mode:", align="right"),
                     W("QLabel", "label_Mode", minw=35, text="Default"), margins=(3, 0, 3, 0))),
                 W("QFrame", "frame_33", H(W("QLabel", "label_4", text="State:", align="right"), margins=(3, 0, 3, 0))),
                 W("QFrame", "frame_34",
                   H(W("QLabel", "label_6", text="Electricity:", align="right"),
                     W("BatteryItem", "label_ElectricityNum", minw=35, maxh=17, text="100"),
                     W("QLabel", "label_State", size=(12, 22), text="",
                       sheet="QLabel{border-image:url(:/images/publicIco/Charging.png);}"),
                     spacing=3, margins=(3, 0, D, 0))),
                 spacing=3, margins=(3, 0, 0, 0)))
    return W("QFrame", "frame_9",
             H(HS(), W("QLabel", "label_ProductName", text="Product", plain=True),
               W("QLabel", "label_DeviceName", text="Keyboard Name", plain=True, align="center"), HS(), status, margins=0),
             fh=45, styled=True)


def device_frame():
    onboard_operate = W("QWidget", "page_OnboardOperate",
                        H(W("QComboBox", "comboBox_OnboardProfile", fw=150, maxh=22),
                          W("QPushButton", "pushButton_OnboardMoreOperate", size=(22, 20), iconSize=(20, 20), text="",
                            sheet=image_sheet("QPushButton", "publicIco/dianDef.png", "publicIco/dianSel.png",
                                              extra="background:transparent;")),
                          HS(), spacing=8, margins=(D, 0, D, 0)))
    onboard_rename = W("QWidget", "page_OnboardModifyName",
                       H(W("QLineEdit", "lineEdit_OnboardModifyProfileName", fw=150, maxh=20),
                         W("QPushButton", "pushButton_OnboardSave", size=(16, 16), text="",
                           sheet=image_sheet("QPushButton", "macro/sureDef.png", "macro/sureSel.png")),
                         W("QPushButton", "pushButton_OnboardCancel", size=(16, 16), text="",
                           sheet=image_sheet("QPushButton", "macro/cancelDef.png", "macro/cancelSel.png")),
                         HS(), margins=(D, 0, D, 0)))
    modes = W("QFrame", "frame_ModeSelect",
              H(W("QPushButton", "pushButton_AppMode", minsize=(110, 22), checkable=True, checked=True,
                  text="APP mode"),
                W("QPushButton", "pushButton_OnboardMode", minsize=(110, 22), checkable=True, text="Onboard Editor"),
                W("QToolButton", "toolButton_Explain", size=(15, 14), iconSize=(14, 14),
                  sheet="QToolButton{border-image:url(:/images/publicIco/question.png);}"),
                spacing=8, margins=(0, 0, 6, 0)))
    mode_bar = W("QFrame", "frame_HidDeviceTypeChang",
                 H(stack("stackedWidget_Onboard", onboard_operate, onboard_rename), HS(), modes,
                   name="horizontalLayout_32", margins=(D, 0, D, 0)),
                 fh=28)
    layers = W("QFrame", "frame_Onboard",
               H(W("QPushButton", "pushButton_Default", minsize=(71, 22), checkable=True, checked=True,
                   text="Default layer"),
                 W("QPushButton", "pushButton_FN", minsize=(61, 22), checkable=True, text="FN layer"),
                 W("QPushButton", "pushButton_FN1", minsize=(71, 22), checkable=True, text="FN1 layer"),
                 dots_button("pushButton_OnboardConfigMoreOperate", (22, 20)),
                 spacing=8, margins=(12, 0, 0, 0)))
    layer_bar = W("QFrame", "frame_OnboardProfile",
                  H(layers, HS(295, 20), W("QPushButton", "pushButton_Fn1Key", minw=110, fh=22, text="Set FN1"),
                    name="horizontalLayout_35", margins=(D, 3, 15, 0)),
                  fh=28)
    light_bar = W("QFrame", "lightOperateFrame",
                  H(HS(407, 20), W("QCheckBox", "checkBox_LightSynchronize", focus="no", text="Light Synchronize"),
                    margins=(D, 0, D, 0)),
                  maxh=30)
    show = W("QWidget", "page_deviceShow",
             H(HS(),
               W("QFrame", "frame_32",
                 V(VS(), W("QWidget", "hidDeviceShowFrame", H(name="horizontalLayout_17", spacing=0, margins=0),
                           minsize=(100, 210)),
                   VS(), spacing=0, margins=0),
                 minw=30),
               HS(), spacing=0, margins=0))
    mouse_light = W("QWidget", "page_MouseLight",
                    H(W("QWidget", "mouseLightFrame", H(spacing=0, margins=0)), spacing=0, margins=0))
    onboard = W("QWidget", "page_Onboard",
                H(W("QFrame", "onboardFrame", H(spacing=0, margins=0), noframe=True), spacing=0, margins=0))
    return W("QFrame", "frame_5",
             V(mode_bar, layer_bar, light_bar, stack("stackedWidget_DeviceChang", show, mouse_light, onboard,
                                                     noframe=True),
               spacing=0, margins=0),
             noframe=True)


def download_bar():
    return W("QFrame", "frame_OnboardDownload",
             H(HS(296, 19),
               W("QLabel", "label_LogMsg", minw=220, text="Log infomsg",
                 sheet="QLabel{color:rgb(247, 255, 238); font-weight:75; font-size:12pt; font-family:\"微软雅黑\";}"),
               # Shows the loading animation: a text would replace it at each language change.
               W("QLabel", "label_Loading", minsize=(140, 22), maxsize=(22, 22)),
               W("QToolButton", "toolButton_RestoreFactorySettings", minw=110, fh=22, text="Restore factory settings"),
               W("QToolButton", "toolButton_OnboardDownload", minw=110, fh=22, text="Download"),
               spacing=6, margins=(D, 0, 16, 0)),
             fh=24)


def tool_frame():
    tabs = [("pushButton_Performance", "Performance", dict(checked=True, focus="no")),
            ("pushButton_CustomList", "Custom List", dict(focus="no")),
            ("pushButton_MousePerformance", "Performance", {}),
            ("pushButton_MouseDpiConfig", "DPI Config", {}),
            ("pushButton_SoftKeyboard", "Soft Keyboard", dict(focus="no"))]
    bar = W("QFrame", "frame_7",
            H(HS(112, 20), *[W("QPushButton", n, minsize=(140, 30), checkable=True, text=t, **extra)
                             for n, t, extra in tabs],
              HS(111, 20), spacing=6, margins=(D, 0, D, 0)),
            fh=35)
    light = W("QWidget", "page_LightOffOrOpen",
              V(VS(20, 88),
                W("QFrame", "frame_LedControl",
                  H(HS(), W("QLabel", "label_2", minh=30, align="center", text="Lighting Effect"),
                    W("QPushButton", "pushButton_LightOnOff", minsize=(45, 26), focus="no", text="",
                      sheet="QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"),
                    HS(), spacing=20, margins=(15, 0, 30, 0))),
                margins=(D, D, D, 20)))
    pages = [W("QWidget", "page_Performance", H(margins=0)), W("QWidget", "page_CustomList", H(margins=0)),
             W("QWidget", "page_SoftKeyboard", H(margins=0)), light,
             W("QWidget", "page_MousePerformance", H(spacing=0, margins=0)),
             W("QWidget", "page_MouseDpiConfig", H(spacing=0, margins=0))]
    return W("QFrame", "frame_6",
             V(W("QFrame", "frame_8", H(stack("stackedWidget_Tool", *pages), margins=0)), bar, spacing=0, margins=0),
             maxh=200, styled=True)


def device_area():
    show = W("QWidget", "page_KeyboardShow",
             V(W("QFrame", "frame_4", V(header_frame(), device_frame(), download_bar(), tool_frame(),
                                        spacing=3, margins=0), noframe=True),
               margins=0),
             minw=50)
    tip = W("QWidget", "page_TipShow",
            H(W("QFrame", "frame_28",
                V(VS(),
                  W("QFrame", "frame_29",
                    H(W("QFrame", "frame_30", size=(160, 160), styled=True,
                        sheet="QFrame#frame_30{border-image:url(:/images/NoConnect.png);}"),
                      margins=(D, D, D, 15))),
                  W("QLabel", "label_Tip", align="center", text="Device not connected"),
                  VS()))))
    return stack("stackedWidget_KeyboardArea", show, tip)


def device_page():
    side_panel = W("QFrame", "frame_Custom",
                   V(stack("stackedWidget_CustomAll", key_page(), led_page(), profile_page(), lineWidth=0, current=1),
                     spacing=0, margins=0),
                   maxw=400)
    main_row = W("QFrame", "frame_11", H(side_bar(), side_panel, device_area(), name="horizontalLayout", spacing=0,
                                         margins=0))
    return W("QWidget", "DDevicePage", V(top_bar(), main_row, name="verticalLayout_5", spacing=6,
                                         margins=(0, 9, 0, 5)),
             geometry=(1382, 844), windowTitle="Form")


# --- the performance page ----------------------------------------------------

def performance_page():
    checks = W("QFrame", "frame_4",
               H(W("QFrame", "frame_3", V(W("QCheckBox", "checkBox_disableWindowsKey", text="Disable Windows key"),
                                          W("QCheckBox", "checkBox_disableALT_F4", text="Disable ALT+F4"))),
                 W("QFrame", "frame_2", V(W("QCheckBox", "checkBox_disableSHIFT_TAB", text="Disable SHIFT+TAB"),
                                          W("QCheckBox", "checkBox_disableALT_TAB", text="Disable ALT+TAB")))))
    buttons = W("QFrame", "frame_5",
                V(W("QPushButton", "pushButton_Restore", size=(350, 45), text="Reset current profile"),
                  W("QPushButton", "pushButton_keyboardProperties", text="Wimdows Keyboard Properties")))
    sleep = W("QFrame", "frame_8",
              H(W("QLabel", "label", text="Light enters sleep:"),
                W("QLineEdit", "lineEdit_LightSleep", maxh=20, text="600", placeholderText="0~60000"),
                W("QLabel", "label_3", text="Second"), W("QLabel", "label_5", text=""),
                W("QLabel", "label_2", text="Keyboard enters sleep:"),
                W("QLineEdit", "lineEdit_KeyboardSleep", maxh=20, text="30", placeholderText="5~1000"),
                W("QLabel", "label_4", text="Minute"),
                W("QPushButton", "pushButton_SubmitSleepTime", minsize=(100, 25), text="Submit")),
              minh=35)
    column = W("QFrame", "frame_7", V(W("QLabel", "label_11", text="If Win Lock is on:"),
                                      W("QFrame", "frame_6", H(checks, buttons)), sleep))
    return W("QWidget", "DPerformancePage", V(W("QFrame", "frame", V(column)), margins=0),
             geometry=(700, 150), windowTitle="Form")


# --- the tip dialog ------------------------------------------------------------

def tip_dialog():
    title = W("QFrame", "frame_Title",
              H(W("QPushButton", "pushButton_Close", size=(16, 16), text="",
                  sheet=image_sheet("QPushButton", "mainpage/closeWindowDef.png", "mainpage/closeWindowSel.png")),
                HS(), W("QLabel", "label_Title", text="Tip"), HS(),
                name="horizontalLayout", spacing=6, margins=(12, 6, 34, 6)),
              fh=45)
    bottom = W("QFrame", "frame_Bottom",
               V(VS(),
                 W("QFrame", "frame_2",
                   H(W("QLabel", "label_TipMessage", minh=25, align="center", wordWrap=True,
                       text="Do you want to save the current light mode to the device?"),
                     name="horizontalLayout_3", spacing=6)),
                 W("QFrame", "frame_3",
                   H(HS(), W("QPushButton", "pushButton_Discard", minsize=(100, 30), text="Discard"),
                     W("QPushButton", "pushButton_SaveChanged", minsize=(100, 30), text="Save"), HS(),
                     name="horizontalLayout_2", spacing=30, margins=11)),
                 name="verticalLayout_3", spacing=0, margins=11))
    frame = W("QFrame", "frame_16", V(title, bottom, name="verticalLayout", spacing=0, margins=0),
              sheet="QFrame#frame_16{border:none; border-radius:12px;}")
    return W("QDialog", "DTipInfoDia", V(frame, name="verticalLayout_2", spacing=0, margins=0),
             geometry=(450, 180), windowTitle="DTipInfoDia")


# --- the profile rows and their menu ---------------------------------------------

def profile_row():
    operate = W("QPushButton", "pushButton_ProfileOperate", minsize=(30, 35), maxw=35, text="",
                sheet=image_sheet("QPushButton", "publicIco/dianDef.png", "publicIco/dianSel.png"))
    frame = W("QFrame", "frame",
              H(W("QLabel", "label_ProfileName", maxw=140, text="Profile01", plain=True), HS(), operate,
                name="horizontalLayout_2", spacing=6, margins=(10, 3, 3, 3)),
              styled=True)
    return W("QWidget", "profileListItem", H(frame, name="horizontalLayout", spacing=6, margins=0),
             geometry=(381, 45), minh=45, maxh=45, windowTitle="profileListItem", sheet="")


def profile_menu():
    labels = [W("QLabel", name, text=text, align="center")
              for name, text in (("label_Export", "Export"), ("label_Delete", "Delete"),
                                 ("label_ModifyNanme", "Modify Name"))]
    return W("QWidget", "proFileOperateMenuToolWidget", V(*labels, name="verticalLayout", spacing=3, margins=3),
             geometry=(244, 140), windowTitle="Form")


if __name__ == "__main__":
    write_form("ddevicepage.ui", device_page(),
               customs=[("CustomButton", "QToolButton", "widgets/custombutton.h"),
                        ("BatteryItem", "QLabel", "widgets/batteryitem.h")])
    write_form("dperformancepage.ui", performance_page())
    write_form("dtipinfodia.ui", tip_dialog())
    write_form("profilelistitem.ui", profile_row())
    write_form("profileoperatemenutoolwidget.ui", profile_menu())
