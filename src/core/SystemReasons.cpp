#include "SystemReasons.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The reasons a file operation meets at a desk: rights, missing folders, full or read-only disks.
const std::pair<int, const char*> Wordings[] = {
    {EACCES, "Permissão negada"},
    {EPERM, "Operação não permitida"},
    {ENOENT, "Arquivo ou diretório inexistente"},
    {ENOTDIR, "Não é um diretório"},
    {EISDIR, "É um diretório"},
    {EEXIST, "Arquivo já existe"},
    {ENOSPC, "Não há espaço disponível no dispositivo"},
    {EDQUOT, "Cota de disco excedida"},
    {EROFS, "Sistema de arquivos somente para leitura"},
    {EFBIG, "Arquivo muito grande"},
    {ENAMETOOLONG, "Nome de arquivo muito longo"},
    {ELOOP, "Muitos níveis de links simbólicos"},
    {EMFILE, "Arquivos abertos em excesso"},
    {EBUSY, "Dispositivo ou recurso está ocupado"},
    {ETXTBSY, "Arquivo de texto ocupado"},
    {EIO, "Erro de entrada/saída"},
};

}  // namespace

QString SystemReasonInPortuguese(const QString& reason)
{
    // Qt quotes the C library's own text for the error number, so the number is found by that text.
    for (const auto& [number, wording] : Wordings)
        if (reason == QString::fromLocal8Bit(std::strerror(number)))
            return QString::fromUtf8(wording);
    return reason;
}

QString FileReason(const QFileDevice& file)
{
    return SystemReasonInPortuguese(file.errorString());
}
