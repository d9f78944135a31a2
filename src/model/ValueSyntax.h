#pragma once
// How a value of a project file is written: what its reader expects, so that the checker can say
// when a value is not written that way and the designer can pick an editor for it.

enum class ValueSyntax {
    Text,      // any text
    Integer,   // a decimal number, optionally signed
    Flag,      // 0 or 1
    Rectangle, // (left,top,right,bottom)
    Colour,    // (red,green,blue), each 0 to 255
    Font,      // (face,height,width,escapement,...): the 14 font fields
    Name,      // one name of a fixed list, letter case counts
    File,      // a path, "%CURRENTDIR%" standing for the menu's folder
    Link,      // KEY=value entries separated by U+00A6
    Record,    // KEY=value entries separated by U+00B6
};
