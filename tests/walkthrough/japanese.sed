# The walkthrough in Japanese (language 2) for a run at another frame rate:
# skip the screenshots and the checks of English message texts.
s|^click Screens/Language Screen/Language 0$|click Screens/Language Screen/Language 2|
/^screenshot /d
/^expect text /d
