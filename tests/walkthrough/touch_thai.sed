# The walkthrough for the touch build in Thai: choose language 14, skip the
# screenshots and the checks of English message texts, and skip the rest of
# the introduction (Escape twice) where the first run waits for it.
s|^click Screens/Language Screen/Language 0$|click Screens/Language Screen/Language 14|
s|^wait 58$|key Escape\nkey Escape\nwait 10|
/^screenshot /d
/^expect text /d
