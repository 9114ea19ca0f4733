#include "formats/AddressFiles.h"

#include "formats/DbfReader.h"
#include "formats/DbfWriter.h"
#include "formats/RtfTableWriter.h"
#include "formats/TextFileReader.h"
#include "formats/TextFileWriter.h"

std::unique_ptr<AddressFileReader> makeReader(FileKind kind, const std::string& fileName,
                                              AddressList& list, FileReporter& reporter,
                                              FieldAssigner& assigner, FileStore& store) {
    switch (kind) {
    case FileKind::Dbase:
        return std::make_unique<DbfReader>(fileName, list, reporter, assigner, store);
    case FileKind::Text:
        return std::make_unique<TextFileReader>(fileName, list, reporter, assigner, store);
    case FileKind::Rtf:
        break;
    }
    return nullptr;
}

std::unique_ptr<AddressFileWriter> makeWriter(FileKind kind, const std::string& fileName,
                                              const AddressList& list, FileReporter& reporter,
                                              FileStore& store) {
    switch (kind) {
    case FileKind::Dbase:
        return std::make_unique<DbfWriter>(fileName, list, reporter, store);
    case FileKind::Text:
        return std::make_unique<TextFileWriter>(fileName, list, reporter, store);
    case FileKind::Rtf:
        return std::make_unique<RtfTableWriter>(fileName, list, reporter, store);
    }
    return nullptr;
}
