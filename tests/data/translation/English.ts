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
</TS>
