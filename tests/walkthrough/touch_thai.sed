# The walkthrough for the touch build in Thai: choose language 14, skip the
# screenshots and the checks of English message texts, and skip the rest of
# the introduction (Escape twice) where the first run waits for it.
s|^click Screens/Language Screen/Language 0$|click Screens/Language Screen/Language 14|
s|^wait 58$|key Escape\nkey Escape\nwait 10|
/^screenshot /d
/^expect text /d
# The touch build's finger offset: a dragged magnet rides 24 of its units (97 px
# in the whiteboard's close-up) above the finger, so the finger stops lower.
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 0\) 228 547$|\1 228 644|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 1\) 336 763$|\1 336 860|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 2\) 588 439$|\1 588 536|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 3\) 840 835$|\1 840 932|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 4\) 1056 547$|\1 1056 644|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 5\) 372 979$|\1 372 1076|
s|^\(drag Fourth Floor/Slot 2/Picture/Magnets/Magnet 6\) 1416 439$|\1 1416 536|
