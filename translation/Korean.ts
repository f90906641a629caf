<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DMainWidget</name>
    <message>
        <source>No device page yet</source>
        <translation>아직 장치 페이지가 없습니다</translation>
    </message>
</context>
</TS>
