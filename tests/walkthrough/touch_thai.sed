# The walkthrough for the touch build in Thai: choose language 14, skip the
# screenshots and the checks of English message texts.
s|^click Screens/Language Screen/Language 0$|click Screens/Language Screen/Language 14|
/^screenshot /d
/^expect text /d
