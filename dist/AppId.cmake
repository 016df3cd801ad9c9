# One name ties the desktop entry, the metainfo, the icon and the file type
# together; the window reports it as its desktop file name, so a desktop finds
# the entry (and its icon) for the running program. app/ and dist/ both read it
# from here.
set(ZEB_APP_ID "org.zeb4decode.Zeb4Decode")
