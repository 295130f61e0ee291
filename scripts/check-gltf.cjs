// SPDX-License-Identifier: GPL-3.0-or-later
// Validates glTF files with the Khronos glTF Validator: prints each file's report and exits 1
// when any file has an error or a warning. Usage: node check-gltf.cjs VALIDATOR_DIR FILE...
'use strict';
const fs = require('fs');
const path = require('path');

const [validatorDir, ...files] = process.argv.slice(2);
const validator = require(path.join(path.resolve(validatorDir), 'node_modules', 'gltf-validator'));

async function main() {
    let failed = false;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
            uri: path.basename(file),
            maxIssues: 0,
        });
        const issues = report.issues;
        console.log(`${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings, ` +
                    `${issues.numInfos} infos, ${issues.numHints} hints ` +
                    `(glTF Validator ${report.validatorVersion})`);
        for (const message of issues.messages)
            console.log(`  ${['error', 'warning', 'info', 'hint'][message.severity]} ` +
                        `${message.code} at ${message.pointer || '/'}: ${message.message}`);
        if (report.info)
            console.log(`  ${report.info.drawCallCount} draw calls, ` +
                        `${report.info.totalTriangleCount} triangles, ` +
                        `${report.info.totalVertexCount} vertices, ` +
                        `${report.info.materialCount} materials`);
        if (issues.numErrors > 0 || issues.numWarnings > 0)
            failed = true;
    }
    process.exit(failed ? 1 : 0);
}

main().catch((error) => {
    console.error(`check-gltf: ${error}`);
    process.exit(2);
});
