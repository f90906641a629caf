<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LinguistProbe</name>
    <message>
        <source>probe text</source>
        <translation>probe text in English</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Key Custom</source>
        <translation>Key Custom (test)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected (test)</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>APP mode (test)</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static (test)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default (test)</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Export (test)</translation>
    </message>
</context>
<context>
    <name>DSetingSpecialKeyModeDia</name>
    <message>
        <source>Voice</source>
        <translation>Voice (test)</translation>
    </message>
</context>
</TS>
