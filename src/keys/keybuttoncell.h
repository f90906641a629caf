// Where a key sits in the keyboard picture's grid, for the picture and the
// device link alike.
#pragma once

// The device page copies the picture's key code -> cell map into the link so
// that key presses reach the key-reactive light effects.
struct keyButtonCell
{
    int row = 0;
    int column = 0;
};
