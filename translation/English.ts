<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DMainWidget</name>
    <message>
        <source>No device page yet</source>
        <translation>No device page yet</translation>
    </message>
</context>
</TS>
