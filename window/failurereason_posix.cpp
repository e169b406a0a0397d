// The reasons of a failed save on POSIX systems, from errno.
#include "window/savefailure.h"

#include "engine/atomicfile.h"

#include <cerrno>
#include <cstring>

namespace mervane::window {

// Looks at its argument and not at errno, so the caller must keep the failed call's error before
// another call replaces it. The texts are fragments without capital or full stop.
QString failureReason(int error) {
    switch (error) {
    case ENOSPC:
        // Also no free inode: for the player both mean that the disk takes nothing more.
        return QStringLiteral("disque plein");
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
    case EFBIG:
        return QStringLiteral("fichier trop grand pour la limite de taille fixée");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case EACCES:
    case EPERM:
        return QStringLiteral("écriture refusée (droits insuffisants ou fichier protégé)");
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    // A save creates its file, so ENOENT points to a folder missing on the way; ENOTDIR means that
    // a part of the path is no folder.
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie du disque");
    // This and NoDataFolder are the program's own codes. Their values must differ from the errno
    // values listed here, or the switch does not compile.
    case NotARegularFile:
        return QStringLiteral("ce n'est pas un fichier ordinaire (un périphérique, un tube ou un "
                              "lien vers l'un d'eux, ou vers rien) : il n'est pas remplacé");
    case NoDataFolder:
        return QStringLiteral("aucun dossier de données, car la variable d'environnement HOME "
                              "n'est pas définie");
    case 0:
        return QStringLiteral("erreur inconnue");
    default:
        // strerror's text is in the locale's encoding; fromLocal8Bit converts and copies it before
        // a later call can overwrite it.
        return QStringLiteral("erreur du système (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace mervane::window
