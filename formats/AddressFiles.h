#pragma once

#include "formats/AddressFileReader.h"
#include "formats/AddressFileWriter.h"

#include <memory>

// The reader or writer for a kind of file, opened on the named file. Construction
// opens or creates the file; check failed() before load() or save().

// A dBase or text reader; null for an RTF table, which is never read.
std::unique_ptr<AddressFileReader> makeReader(FileKind kind, const std::string& fileName,
                                              AddressList& list, FileReporter& reporter,
                                              FieldAssigner& assigner = positionalAssigner(),
                                              FileStore& store = diskFiles());

std::unique_ptr<AddressFileWriter> makeWriter(FileKind kind, const std::string& fileName,
                                              const AddressList& list, FileReporter& reporter,
                                              FileStore& store = diskFiles());
