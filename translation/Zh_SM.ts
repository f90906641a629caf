<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DMainWidget</name>
    <message>
        <source>No device page yet</source>
        <translation>尚无设备页面</translation>
    </message>
</context>
</TS>
