/*
 * Maps a foreign file format to a fixed German phrase with its article; the views point to string
 * literals, so they stay valid for the whole run.
 */
#include "words/foreign_format_names.h"

namespace run {

std::u16string_view ForeignFormatName(braille::ForeignFormat format) {
  using enum braille::ForeignFormat;
  switch (format) {
    case kPdf:
      return u"ein PDF-Dokument";
    case kZip:
      return u"ein ZIP-Archiv (z. B. .docx)";
    case kOle2:
      return u"ein OLE2-Dokument (z. B. .doc)";
    case kRtf:
      return u"ein RTF-Dokument";
    case kPostScript:
      return u"ein PostScript-Dokument";
    case kPng:
      return u"ein PNG-Bild";
    case kJpeg:
      return u"ein JPEG-Bild";
    case kGif:
      return u"ein GIF-Bild";
    case kGzip:
      return u"ein gzip-Archiv";
    case kElf:
      return u"ein Programm (ELF)";
    case kWindowsProgram:
      return u"ein Windows-Programm (.exe)";
    case kXml:
      return u"eine XML-Datei (z. B. PEF)";
  }
  // Reached only by a value without a case above, which gets an empty name.
  return u"";
}

}  // namespace run
