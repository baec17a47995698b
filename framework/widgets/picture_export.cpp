// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/picture_export.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <QIODevice>

bool WriteJpeg(const QImage &image, QIODevice &out, int quality)
{
    if (image.isNull())
        return false;
    // Three bytes per pixel make each scan line match the three-component RGB input that libjpeg
    // is told to expect below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    // The default error handler ends the process; a compression of an image
    // in memory has no error but "out of memory", which ends us anyway.
    jpeg_create_compress(&compressor);
    // jpeg_mem_dest allocates and grows this buffer itself; size holds its length once
    // jpeg_finish_compress has run, and the buffer is released with free after the write.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = static_cast<JDIMENSION>(rgb.width());
    compressor.image_height = static_cast<JDIMENSION>(rgb.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must come after the colour space is set and
    // before the quality is changed.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // libjpeg takes non-const rows, but compression only reads them, so the converted image's
        // own lines are passed one at a time.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);

    // Success only when the device takes every byte of the compressed data.
    const bool written = out.write(reinterpret_cast<const char *>(buffer), static_cast<qint64>(size)) ==
                         static_cast<qint64>(size);
    std::free(buffer);
    return written;
}

bool WritePicture(const QImage &image, QIODevice &out, int kind)
{
    // Kind is a PictureKind value passed as an int: 1 writes JPEG at the default quality of 90, 2
    // writes BMP through Qt's image writer.
    switch (kind) {
    case int(PictureKind::Jpeg):
        return WriteJpeg(image, out);
    case int(PictureKind::Bitmap):
        return !image.isNull() && image.save(&out, "BMP");
    default:
        return false;
    }
}
