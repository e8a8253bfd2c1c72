// Registration of the pictures resource (Q_INIT_RESOURCE must be used outside any namespace).
#include "windows/controls/pictures.h"

#include <QtCore/qglobal.h>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace windows {

void loadPictures() {
    static const bool loaded = (initPictureResources(), true);
    (void)loaded;
}

}  // namespace windows
