// Opening a 48-megapixel photo (8000 x 6000 JPEG) for the picture dialog: a
// reduced decode at the size of the dialog's view, against a full decode of
// the same file with libjpeg-turbo. Side by side in one run:
//   open_for_dialog   the picture reader's preview, as the dialog opens a photo
//   full_decode       libjpeg-turbo decoding every pixel (RGB, 4 bytes a pixel)
//   side_by_side      both in turn; counters time_ratio (CPU time of the
//                     preview / of the full decode, goal <= 0.3), peak_ratio
//                     (peak memory the preview adds / the decoded picture's
//                     bytes, goal <= 0.3) and full_peak_ratio (the same for
//                     the full decode, for comparison)
// Peak memory: each way runs once more in a program of its own (this one,
// started again), whose peak resident size (Linux: wait4's ru_maxrss) less
// that of the same program doing nothing is what the way takes.
//
//   build/bench/bench_photo_open
#include "formats/picture_reader.h"
#include "qt_benchmark_main.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>

#include <jpeglib.h>

namespace {

// The picture dialog's preview size (FramePictureDialog::previewSize): its
// picture area, which a fitted preview must fill.
const QSize kDialogView(578, 589);
const QSize kPhotoSize(8000, 6000);

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A photo-like picture: soft shapes over gradients with a little grain, saved
// as a JPEG of quality 90 (about the size a phone's 48 MP photo has).
class PhotoFile {
public:
    PhotoFile()
    {
        QImage photo(kPhotoSize, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 0, kPhotoSize.height());
        sky.setColorAt(0, QColor(90, 140, 220));
        sky.setColorAt(1, QColor(200, 170, 120));
        painter.fillRect(photo.rect(), sky);
        QRandomGenerator random(48);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 600; ++i) {
            const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256), 120);
            painter.setBrush(colour);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(random.bounded(kPhotoSize.width()), random.bounded(kPhotoSize.height())),
                                random.bounded(20, 900), random.bounded(20, 900));
        }
        painter.end();
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = int(random.bounded(9)) - 4;
                const QRgb p = line[x];
                line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                               qBound(0, qBlue(p) + grain, 255));
            }
        }
        name = dir.filePath(QStringLiteral("photo48mp.jpg"));
        QImageWriter writer(name, "jpeg");
        writer.setQuality(90);
        writer.write(photo);
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }

    QTemporaryDir dir;
    QString name;
    QByteArray bytes;
};

const PhotoFile& photo()
{
    static const PhotoFile file;
    return file;
}

QSize openForDialog()
{
    const PicturePreview preview = ReadPicturePreview(photo().name, kDialogView);
    return preview.image.size();
}

// Every pixel with libjpeg-turbo, 4 bytes a pixel as the program holds pictures.
QSize fullDecodeOf(const QByteArray& bytes)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(cinfo.output_width) * 4;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.get() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    const QSize size(int(cinfo.output_width), int(cinfo.output_height));
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels.get());
    return size;
}

QSize fullDecode()
{
    return fullDecodeOf(photo().bytes);
}

const char* const kChildFlag = "--photo-open-child";
QByteArray selfPath;

// The peak resident size (kB) of this program started again to do `way`
// ("none", "preview" or "full") on the photo.
long childPeakKb(const char* way)
{
    const QByteArray file = photo().name.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        char* const arguments[] = { selfPath.data(), const_cast<char*>(kChildFlag), const_cast<char*>(way),
                                    const_cast<char*>(file.constData()), nullptr };
        execv(selfPath.constData(), arguments);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

constexpr double kDecodedKb = 8000.0 * 6000.0 * 4 / 1024;

void open_for_dialog(benchmark::State& state)
{
    photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(openForDialog());
    state.counters["file_MB"] = double(photo().bytes.size()) / (1024 * 1024);
}

void full_decode(benchmark::State& state)
{
    photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(fullDecode());
}

void side_by_side(benchmark::State& state)
{
    photo();
    double previewSeconds = 0, fullSeconds = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        benchmark::DoNotOptimize(openForDialog());
        previewSeconds += cpuSeconds() - start;
        start = cpuSeconds();
        benchmark::DoNotOptimize(fullDecode());
        fullSeconds += cpuSeconds() - start;
    }
    const double runs = double(state.iterations());
    const long base = childPeakKb("none");
    const double previewKb = double(childPeakKb("preview") - base);
    const double fullKb = double(childPeakKb("full") - base);
    state.counters["preview_cpu_ms"] = 1000 * previewSeconds / runs;
    state.counters["full_cpu_ms"] = 1000 * fullSeconds / runs;
    state.counters["time_ratio"] = previewSeconds / fullSeconds;
    state.counters["preview_peak_MB"] = previewKb / 1024;
    state.counters["full_peak_MB"] = fullKb / 1024;
    state.counters["peak_ratio"] = previewKb / kDecodedKb;
    state.counters["full_peak_ratio"] = fullKb / kDecodedKb;
}

// The child's work: the photo's file name is given, so that no photo is made.
int runChild(const char* way, const char* file)
{
    if (qstrcmp(way, "preview") == 0)
        return ReadPicturePreview(QString::fromLocal8Bit(file), kDialogView).image.isNull() ? 1 : 0;
    if (qstrcmp(way, "full") == 0) {
        QFile input(QString::fromLocal8Bit(file));
        if (!input.open(QIODevice::ReadOnly))
            return 1;
        return fullDecodeOf(input.readAll()).isEmpty() ? 1 : 0;
    }
    return 0;
}

} // namespace

BENCHMARK(open_for_dialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(full_decode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(side_by_side)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], kChildFlag) == 0)
        return runChild(argv[2], argv[3]);
    selfPath = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
