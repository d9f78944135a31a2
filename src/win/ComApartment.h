#pragma once
// Makes sure the calling thread has entered a COM apartment before it asks COM for objects (the
// OLE picture loader and the imaging codecs create their decoders through COM).
//
// A thread enters once, on its first picture, and stays in for the rest of its life: pictures are
// kept in long-lived objects (pages, the splash screen) that release their COM pointers late, and
// leaving the apartment before them would pull the decoders away underneath. A thread that is
// already in an apartment of either kind is left as it is.
bool EnsureComApartment();
