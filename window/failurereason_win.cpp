// The reasons of a failed save on Windows, from GetLastError(): the common ones in the player's
// words, any other in the system's own (in the language of its installation) with its number.
#include "window/savefailure.h"

#include "platform/win/systemerror.h"

#include <windows.h>

// "An operation is not supported on a directory": Windows' code, missing from MinGW's headers.
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif
// "The disk quota was exceeded" (a quota set on an NTFS volume), likewise.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace mervane::window {

QString failureReason(int error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("disque plein");
    case ERROR_DISK_QUOTA_EXCEEDED:
        return QStringLiteral("quota de disque dépassé");
    case ERROR_FILE_TOO_LARGE:
        return QStringLiteral("fichier trop grand pour ce disque");
    case ERROR_DIRECTORY_NOT_SUPPORTED:
        return QStringLiteral("un dossier porte ce nom");
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("accès refusé (droits insuffisants, fichier en lecture seule ou "
                              "protégé)");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return QStringLiteral("fichier utilisé par un autre programme (un antivirus, un éditeur) ; "
                              "fermez-le puis réessayez");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("disque protégé en écriture");
    case ERROR_TOO_MANY_OPEN_FILES:
        return QStringLiteral("trop de fichiers ouverts");
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return QStringLiteral("dossier introuvable");
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return QStringLiteral("disque absent ou retiré");
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
        return QStringLiteral("erreur d'entrée-sortie du disque");
    case NoDataFolder:
        return QStringLiteral("Windows ne donne aucun dossier de données de l'utilisateur "
                              "(%APPDATA%)");
    case 0:
        return QStringLiteral("erreur inconnue");
    default: {
        const QString message =
            QString::fromStdWString(platform::win::systemErrorText(DWORD(error)));
        return message.isEmpty()
                   ? QStringLiteral("erreur du système (%1)").arg(error)
                   : QStringLiteral("erreur du système (%1 : %2)").arg(error).arg(message);
    }
    }
}

} // namespace mervane::window
