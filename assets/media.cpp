// kvr_media carries the stored pictures and sounds, compiled in as the
// resources ":/stored/<file name>"; they register themselves when the program
// starts, so nothing needs calling. This file is the library's own source.
