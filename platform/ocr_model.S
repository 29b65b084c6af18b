// The text recognition model, built into the program so that recognition needs no data file
// at run time. platform/CMakeLists.txt makes the file named by QV_OCR_MODEL_FILE.
    .section .rodata
    .balign 64
    .globl qv_ocr_model
    .type qv_ocr_model, @object
qv_ocr_model:
    .incbin QV_OCR_MODEL_FILE
qv_ocr_model_end:
    .size qv_ocr_model, qv_ocr_model_end - qv_ocr_model

    .balign 8
    .globl qv_ocr_model_size
    .type qv_ocr_model_size, @object
qv_ocr_model_size:
    .quad qv_ocr_model_end - qv_ocr_model
    .size qv_ocr_model_size, 8

// No executable stack for the programs that link this.
    .section .note.GNU-stack, "", @progbits
